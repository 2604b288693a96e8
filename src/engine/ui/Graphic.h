#pragma once

#include "engine/animation/Animatable.h"
#include "engine/base/Color.h"
#include "engine/ui/CanvasItem.h"

namespace qb {

// Something that is seen on a canvas.
class Graphic : public CanvasItem, public Animatable {
 public:
  void ReadFields(Fields& fields) override;
  bool Blocks(Vec2 point) const override;
  Color* AnimatedColor() override { return &color; }

  Color color;
  // Fingers go through it unless this is set.
  bool blocksTouches = false;

 protected:
  Color FadedColor(float opacity) const { return color.WithAlpha(color.a * opacity); }
};

}  // namespace qb
