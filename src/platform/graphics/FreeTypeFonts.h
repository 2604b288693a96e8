#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/Fonts.h"

namespace qb {

// The typefaces in the assets' Fonts folder: FreeType draws them, HarfBuzz shapes them and libthai
// finds Thai words. They are used directly, not through SDL_ttf, because text is measured once and
// drawn at any size, which takes single glyphs and advances that are not rounded to pixels.
class FreeTypeFonts : public Fonts {
 public:
  // Throws FatalError when a typeface cannot be read.
  explicit FreeTypeFonts(const std::string& assetsDir);
  ~FreeTypeFonts() override;

  std::optional<int> FaceFor(char32_t character) override;
  std::vector<ShapedGlyph> Shape(int face, std::u32string_view run) override;
  std::vector<int> FindThaiWords(std::u32string_view text) override;
  GlyphImage Rasterize(GlyphId glyph, float size, float outline, float shift) override;

 private:
  struct Libraries;
  struct Face;

  std::unique_ptr<Libraries> _libraries;
  std::vector<Face> _faces;
};

}  // namespace qb
