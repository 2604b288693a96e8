#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Bitmap.h"
#include "engine/base/Math.h"

namespace qb {

// One shape of one typeface.
struct GlyphId {
  std::uint16_t face = 0;
  std::uint16_t index = 0;
};

// Lengths are shares of the font size.
struct ShapedGlyph {
  GlyphId id;
  // The position in the run of the first character that it belongs to. A letter and its marks
  // share one.
  int cluster = 0;
  float advance = 0;
  Vec2 offset{0};
};

struct GlyphImage {
  // White, with the glyph's shape as its opacity.
  Bitmap bitmap;
  // From the pen's place on the baseline to the bitmap's top left, in pixels, y up.
  Vec2 corner{0};
};

// The game's typefaces, in order of preference. Needs no renderer.
class Fonts {
 public:
  virtual ~Fonts() = default;

  // The first face that has the character.
  virtual std::optional<int> FaceFor(char32_t character) = 0;
  // The glyphs of a run of one face, kerned and with their marks in place.
  virtual std::vector<ShapedGlyph> Shape(int face, std::u32string_view run) = 0;
  // The positions at which words begin in Thai, which is written without spaces.
  virtual std::vector<int> FindThaiWords(std::u32string_view text) = 0;
  // The glyph at a font size, grown on every side by `outline` and moved right by `shift`; all in
  // pixels.
  virtual GlyphImage Rasterize(GlyphId glyph, float size, float outline, float shift) = 0;
};

}  // namespace qb
