#pragma once

#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/text/Fonts.h"

namespace qb {

struct MarkedText;

// A text turned into glyphs, but not yet broken into lines. It holds for every size: lengths are
// shares of the font size.
struct ShapedText {
  // A letter with its marks, which is never split between lines.
  struct Cluster {
    int firstGlyph = 0;
    int glyphCount = 0;
    float advance = 0;
    std::optional<Color> color;
    bool isSpace = false;
    bool isNewline = false;
    bool mayStartLine = false;
  };

  // Gives each character to the first face that has it, and records those that no face has.
  ShapedText(Fonts& fonts, const MarkedText& text);

  std::vector<ShapedGlyph> glyphs;
  std::vector<Cluster> clusters;
};

}  // namespace qb
