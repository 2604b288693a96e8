#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace qb {

// The sides of a node that take their length from what it holds.
QB_ENUM(Fit, None, Width, Height, Both);

// Base of the components that size and place nodes. The canvas system applies those that are
// active at the end of every frame.
class LayoutRule : public Component {
 public:
  void ReadFields(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  // Answers whether it may have changed anything. Most frames it hasn't, and that must be cheap.
  virtual bool Apply() = 0;

 protected:
  bool Fits(int axis) const {
    return _fit == Fit::Both || _fit == (axis == 0 ? Fit::Width : Fit::Height);
  }
  // The node's size, without working out where it is in the world unless that can't be helped.
  Vec2 OwnSize() const;
  // Gives the node this size along the sides that fit; answers whether that changed it.
  bool FitTo(Vec2 size);

 private:
  Fit _fit = Fit::None;
};

class Text;

// Sizes its node to the text on it.
class TextFitter : public LayoutRule {
 public:
  void ReadFields(Fields& fields) override;
  bool Apply() override;

 private:
  Ref<Text> _text;
  float _maxWidth = 10000;
};

}  // namespace qb
