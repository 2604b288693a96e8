/*
 * Draws a sprite or a flat rectangle at its node. LocalBounds gives the area in the node's units,
 * and Draw mirrors the node's transform as asked before handing both to the draw list call that
 * suits the mode.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(SpriteRenderer);

void SpriteRenderer::ReadFields(Fields& fields) {
  Drawable::ReadFields(fields);
  fields.Read("sprite", sprite);
  fields.Read("color", color);
  fields.Read("flipX", flipX);
  fields.Read("flipY", flipY);
  fields.Read("ignoresMirroring", ignoresMirroring);
  fields.Read("mode", drawMode);
  fields.Read("pivot", pivot);
  fields.Read("tileSize", tileSize);
  // This check relies on the mode having been read above.
  if (fields.Read("size", size) && drawMode == SpriteDrawMode::Simple) {
    fields.Fail("takes a size only in mode Sliced, Tiled or Fill");
  }
}

Rect SpriteRenderer::LocalBounds() const {
  if (drawMode == SpriteDrawMode::Simple) {
    if (!sprite) return {};
    return {sprite->bounds.min / kPixelsPerUnit, sprite->bounds.max / kPixelsPerUnit};
  }
  // Without a pivot of its own it uses the sprite's: a left edge at -10 and a width of 40 give
  // 0.25, so a size of 4 runs from -1 to 3.
  const Vec2 share = pivot.value_or(sprite ? -sprite->bounds.min / sprite->Size() : Vec2(0.5f));
  return {-share * size, (1.0f - share) * size};
}

void SpriteRenderer::Draw(DrawList& list) {
  // Only Fill can do without a sprite; the other modes dereference it below.
  if (!sprite && drawMode != SpriteDrawMode::Fill) return;

  Affine toWorld = GetNode().World();
  // Undoes mirroring before the flips, so that flipX still has its effect.
  if (ignoresMirroring && toWorld.xAxis.x < 0) toWorld.xAxis = -toWorld.xAxis;
  if (flipX) toWorld.xAxis = -toWorld.xAxis;
  if (flipY) toWorld.yAxis = -toWorld.yAxis;
  const Rect area = LocalBounds();
  switch (drawMode) {
    case SpriteDrawMode::Simple: return list.AddSprite(*sprite, toWorld, area, color);
    case SpriteDrawMode::Sliced:
      return list.AddSliced(*sprite, toWorld, area, color, 1 / kPixelsPerUnit);
    case SpriteDrawMode::Tiled:
      return list.AddTiled(*sprite, toWorld, area, color,
                           tileSize.value_or(sprite->Size() / kPixelsPerUnit));
    case SpriteDrawMode::Fill: return list.AddRect(toWorld, area, color);
  }
}

}  // namespace qb
