/*
 * Draws a sprite or a flat colour, whole or in part. Draw sends a full image to DrawWhole and a
 * partial one to DrawBar or DrawSector. Partial shapes are described in shares of the area from 0
 * to 1, which DrawShares turns into corners and also hands on as they are.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {
namespace {

// Where a ray from the middle of the unit square leaves it; turns count clockwise from the top.
Vec2 SquareRim(float turns) {
  const float angle = glm::radians(360 * turns);
  const Vec2 ray{std::sin(angle), std::cos(angle)};
  // Dividing by the longer side stretches the ray to the rim. An eighth of a turn gives the corner
  // (1, 1), a quarter gives (1, 0.5).
  return 0.5f + 0.5f * ray / glm::max(std::abs(ray.x), std::abs(ray.y));
}

}  // namespace

QB_COMPONENT(Image);

void Image::ReadFields(Fields& fields) {
  Graphic::ReadFields(fields);
  fields.Read("sprite", sprite);
  fields.Read("solid", solid);
  fields.Read("stretch", stretch);
  fields.Read("borderScale", borderScale);
  fields.Read("fillAmount", fillAmount);
  fields.Read("fillMethod", fillMethod);
  fields.Read("fillOrigin", fillOrigin);

  Node& node = GetNode();
  // Zero counts as no size only where the anchors meet; between spread anchors it means filling
  // the space between them.
  const bool hasNoSize = node.SizeDelta() == Vec2(0) && node.AnchorMin() == node.AnchorMax();
  if (sprite && hasNoSize) node.SetSizeDelta(sprite->Size());
}

void Image::Draw(DrawList& list, float opacity) {
  const Color tint = FadedColor(opacity);
  // Written as a negation so that a fill that is not a number draws nothing either.
  if ((!sprite && !solid) || tint.a <= 0 || !(fillAmount > 0)) return;

  if (fillAmount >= 1) {
    DrawWhole(list, tint);
  } else if (fillMethod == FillMethod::Radial) {
    DrawSector(list, tint);
  } else {
    DrawBar(list, tint);
  }
}

Rect Image::Area() const {
  const Rect box = GetNode().LocalRect();
  if (!sprite || stretch || sprite->IsSliced()) return box;

  // The smaller scale makes the sprite fit both ways. One of 100 by 50 in a box of 200 by 200 has
  // scales 2 and 4, and is shown at 200 by 100 in the middle.
  const Vec2 scale = box.Size() / sprite->Size();
  const Vec2 half = 0.5f * sprite->Size() * glm::min(scale.x, scale.y);
  return {box.Center() - half, box.Center() + half};
}

void Image::DrawWhole(DrawList& list, Color tint) const {
  const Affine& toWorld = GetNode().World();
  if (!sprite) {
    list.AddRect(toWorld, Area(), tint);
  } else if (sprite->IsSliced()) {
    list.AddSliced(*sprite, toWorld, Area(), tint, borderScale);
  } else {
    list.AddSprite(*sprite, toWorld, Area(), tint);
  }
}

void Image::DrawBar(DrawList& list, Color tint) const {
  const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
  Vec2 from{0};
  Vec2 to{1};
  if (fillOrigin == 0) {
    to[axis] = fillAmount;
  } else {
    // A fill of 0.25 covers the shares from 0.75 to 1.
    from[axis] = 1 - fillAmount;
  }

  if (sprite && sprite->IsSliced()) {
    const Rect area = Area();
    // A sliced sprite is laid out at full size and clipped, so its borders keep their shape while
    // the bar grows.
    list.PushClip(GetNode().World(),
                  {glm::mix(area.min, area.max, from), glm::mix(area.min, area.max, to)});
    DrawWhole(list, tint);
    list.PopClip();
  } else {
    DrawShares(list, {from, Vec2(to.x, from.y), to, Vec2(from.x, to.y)}, tint);
  }
}

// A fan of triangles, an eighth of a turn each, so that none has to bend around a corner.
void Image::DrawSector(DrawList& list, Color tint) const {
  const float way = fillOrigin == 0 ? 1 : -1;
  for (float eighth = 0; eighth < fillAmount * 8; ++eighth) {
    // A fill of 0.3 takes three steps, ending at 0.125, 0.25 and 0.3. The end is given twice
    // below, which folds the quad into a triangle.
    const Vec2 end = SquareRim(way * glm::min((eighth + 1) / 8, fillAmount));
    DrawShares(list, {Vec2(0.5f), SquareRim(way * eighth / 8), end, end}, tint);
  }
}

void Image::DrawShares(DrawList& list, const Quad& shares, Color tint) const {
  const Rect area = Area();
  Quad corners;
  for (size_t i = 0; i < corners.size(); ++i) corners[i] = glm::mix(area.min, area.max, shares[i]);
  list.AddQuad(sprite, GetNode().World(), corners, shares, tint);
}

}  // namespace qb
