#pragma once

#include "engine/animation/Animatable.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace qb {

class DrawList;

// What a node inherits from the groups and masks at and above it.
struct BranchState {
  float opacity = 1;
  bool takesTouches = true;
  // In the world.
  Rect clip;
};

// A component that a canvas draws or that fingers meet. It covers its node's rectangle.
class CanvasItem : public Component {
 public:
  virtual void Draw(DrawList& /*list*/, float /*opacity*/) {}
  // Whether a finger at this point of the node's space stops here.
  virtual bool Blocks(Vec2 /*point*/) const { return false; }
  // Changes what holds for the node and all below it.
  virtual void Restrict(BranchState& /*state*/) const {}
};

// Stops fingers without showing anything.
class HitArea : public CanvasItem {
 public:
  bool Blocks(Vec2 point) const override;
};

// Cuts off whatever sticks out of its rectangle, for the eye and for fingers.
class Mask : public CanvasItem {
 public:
  void Restrict(BranchState& state) const override;
};

// Fades a whole branch, or lets fingers through it.
class CanvasGroup : public CanvasItem, public Animatable {
 public:
  void ReadFields(Fields& fields) override;
  void Restrict(BranchState& state) const override;
  float* AnimatedNumber(std::string_view name) override {
    return name == "opacity" ? &alpha : nullptr;
  }

  float alpha = 1;
  bool takesTouches = true;
};

}  // namespace qb
