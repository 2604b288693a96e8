#pragma once

#include <optional>

#include "engine/animation/Animatable.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace qb {

// Simple shows a sprite at its own size. The others cover `size`: Sliced stretches it, Tiled
// repeats it, and Fill is flat colour with no sprite at all.
QB_ENUM(SpriteDrawMode, Simple, Sliced, Tiled, Fill);

// Shows a sprite in the world, with its pivot on the node.
class SpriteRenderer : public Drawable, public Animatable {
 public:
  void ReadFields(Fields& fields) override;
  void Draw(DrawList& list) override;
  Color* AnimatedColor() override { return &color; }
  const Sprite** AnimatedSprite() override { return &sprite; }

  // What it covers in its node's space, before mirroring.
  Rect LocalBounds() const;

  const Sprite* sprite = nullptr;
  Color color;
  bool flipX = false;
  bool flipY = false;
  // For letters, which must read the right way round whichever way their owner faces.
  bool ignoresMirroring = false;

  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1};
  // Where the node lies within `size`, as shares from the bottom left. By default it is where the
  // sprite has its pivot, or the middle.
  std::optional<Vec2> pivot;
  // By default the sprite's own size.
  std::optional<Vec2> tileSize;
};

}  // namespace qb
