#pragma once

#include "engine/base/Enum.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace qb {

struct Sprite;

QB_ENUM(FillMethod, Horizontal, Vertical, Radial);

// A sprite in its node's rectangle. A nine-slice sprite is stretched over it; any other keeps its
// proportions unless told to stretch.
class Image : public Graphic {
 public:
  void ReadFields(Fields& fields) override;
  void Draw(DrawList& list, float opacity) override;
  const Sprite** AnimatedSprite() override { return &sprite; }
  float* AnimatedNumber(std::string_view name) override {
    return name == "fill" ? &fillAmount : nullptr;
  }

  // Without one the image shows nothing, unless it is solid.
  const Sprite* sprite = nullptr;
  // A rectangle of flat colour.
  bool solid = false;
  bool stretch = false;
  // A factor on the width of a nine-slice border.
  float borderScale = 1;

  // The share that is shown. With origin 0 it grows from the left, from the bottom, or clockwise
  // from the top; with 1 the other way.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;

 private:
  Rect Area() const;
  void DrawWhole(DrawList& list, Color tint) const;
  void DrawBar(DrawList& list, Color tint) const;
  void DrawSector(DrawList& list, Color tint) const;
  void DrawShares(DrawList& list, const Quad& shares, Color tint) const;
};

}  // namespace qb
