#pragma once

#include "engine/text/Fonts.h"

namespace qb {

// Fonts whose lengths can be worked out by hand: every character is a block half the font size
// wide. The first face has ASCII, the second the rest of the basic plane.
class FakeFonts : public Fonts {
 public:
  std::optional<int> FaceFor(char32_t character) override {
    if (character > 0xFFFF) return std::nullopt;
    return character < 0x80 ? 0 : 1;
  }

  std::vector<ShapedGlyph> Shape(int face, std::u32string_view run) override {
    std::vector<ShapedGlyph> glyphs;
    for (const char32_t character : run) {
      const GlyphId id{static_cast<std::uint16_t>(face), static_cast<std::uint16_t>(character)};
      glyphs.push_back({id, static_cast<int>(glyphs.size()), 0.5f});
    }
    return glyphs;
  }

  std::vector<int> FindThaiWords(std::u32string_view) override { return {}; }

  GlyphImage Rasterize(GlyphId, float size, float outline, float) override {
    const Vec2 extent = Vec2(size / 2, size) + 2 * outline;
    return {Bitmap(static_cast<int>(extent.x), static_cast<int>(extent.y)),
            {-outline, size + outline}};
  }
};

}  // namespace qb
