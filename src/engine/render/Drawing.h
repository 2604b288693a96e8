#pragma once

#include <memory>

#include "engine/base/Singleton.h"
#include "engine/render/Atlases.h"
#include "engine/text/Typesetter.h"

namespace qb {

class GlyphCache;
class Renderer;

// Turns the scene into a picture. It takes no part in a frame of logic.
class Drawing : public Singleton<Drawing> {
 public:
  explicit Drawing(Fonts& fonts);
  ~Drawing();

  // Leaves presenting or reading the picture to the caller. The renderer is the same one every
  // time, and outlives this.
  void Draw(Renderer& renderer);

  // The share of the window's resolution, along each side, at which the world is drawn.
  float resolutionFactor = 1;

 private:
  Fonts& _fonts;
  Atlases _atlases;
  Typesetter _typesetter;
  std::unique_ptr<GlyphCache> _glyphs;
};

}  // namespace qb
