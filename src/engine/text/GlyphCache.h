#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/text/Fonts.h"

namespace qb {

// The glyphs drawn so far, each at the size at which it appeared, packed in rows on a few textures.
class GlyphCache {
 public:
  struct Glyph {
    // Null for a glyph without ink.
    Texture* texture = nullptr;
    // In pixels around the pen, y up.
    Rect bounds;
    Vec2 uvOrigin{0};
    Vec2 uvSpan{0};
  };

  GlyphCache(Fonts& fonts, Renderer& renderer) : _fonts(fonts), _renderer(renderer) {}

  // As Fonts::Rasterize, with the lengths taken to a quarter of a pixel.
  const Glyph& Find(GlyphId id, float size, float outline, float shift);

  // Starts afresh if too many textures have filled up. Only between frames.
  void Trim();

 private:
  Glyph Store(const GlyphImage& image);

  Fonts& _fonts;
  Renderer& _renderer;
  std::unordered_map<std::uint64_t, Glyph> _glyphs;
  std::vector<std::unique_ptr<Texture>> _pages;
  // The next free place on the last page, and the bottom of its row.
  int _x = 0;
  int _y = 0;
  int _rowEnd = 0;
};

}  // namespace qb
