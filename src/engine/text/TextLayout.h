#pragma once

#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/text/Fonts.h"

namespace qb {

QB_ENUM(TextAlign, Left, Center, Right);
QB_ENUM(TextVerticalAlign, Top, Middle, Bottom);

// How a text is set. Lengths are in the units of its box.
struct TextStyle {
  float size = 32;
  // A text that is too big for its box shrinks, down to this size; 0 keeps it from shrinking.
  float minSize = 0;
  // The width of the outline at the full size.
  float outline = 0;
  // A factor on the distance between lines.
  float lineSpacing = 1;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = true;
  // Wraps into lines of about one length, so that no word is left alone on the last.
  bool evenLines = false;
  // Whether <color=#RRGGBB> or <color=red> ... </color> colours a span, or is shown as written.
  bool richText = true;

  bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
  GlyphId id;
  // The pen's place on the baseline.
  Vec2 position{0};
  // Set inside a colour tag.
  std::optional<Color> color;
};

// A text set in a box, ready for DrawList::AddText at any scale. Keep it until the text, the style
// or the box changes.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  // The font size and the outline's width after shrinking.
  float size = 0;
  float outline = 0;
  // Around all the lines, in the box's space.
  Rect bounds;
  int lineCount = 0;
  // False when the text sticks out of the box even at its smallest.
  bool fits = true;
  // A word is longer than a line even at the smallest size, and goes on in the next.
  bool splitsWord = false;

  // The font size in pixels when it was last drawn, by which drawing tells a text that is being
  // scaled from one at rest.
  mutable float lastPixelSize = 0;
};

}  // namespace qb
