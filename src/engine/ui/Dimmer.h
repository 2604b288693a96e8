#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace qb {

struct Sprite;

// A veil of colour with holes in it, through which the player sees and touches what lies behind.
class Dimmer : public Graphic {
 public:
  Dimmer() { blocksTouches = true; }

  void ReadFields(Fields& fields) override;
  void Draw(DrawList& list, float opacity) override;
  bool Blocks(Vec2 point) const override;

  // Each of these nodes cuts out its rectangle while it is active.
  std::vector<Ref<Node>> holes;
  // Drawn over each hole in the veil's colour: a nine-slice sprite that rounds its corners.
  const Sprite* holeSprite = nullptr;

 private:
  std::vector<Rect> OpenHoles() const;
};

}  // namespace qb
