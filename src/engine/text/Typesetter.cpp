#include "engine/text/Typesetter.h"

#include <algorithm>
#include <span>

#include "engine/base/Utf8.h"
#include "engine/text/MarkedText.h"

namespace qb {
namespace {

// Shares of the font size. Every face sits on the same baseline, placed so that capitals and
// digits look centred in their line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaselineDepth = 0.95f;

constexpr float kShrinkStep = 0.96f;
constexpr float kNarrowStep = 0.99f;
// Keeps a box that was made to a text's measure from wrapping it through rounding.
constexpr float kFitSlack = 1.001f;
// Counters make new texts without end, so the memory is wiped once it holds this many.
constexpr std::size_t kMaxShapedTexts = 2000;

using Clusters = std::span<const ShapedText::Cluster>;

// A text broken into lines at one font size.
struct Paragraph {
  struct Line {
    Clusters clusters;
    float width = 0;
  };

  float size = 0;
  std::vector<Line> lines;
  Vec2 extent{0};
  bool splitsWord = false;
};

// How many clusters go on the first line; at least one unless the line is empty.
std::size_t CountFirstLine(Clusters clusters, float maxAdvance, bool& splitsWord) {
  float advance = 0;
  std::size_t lastStart = 0;
  for (std::size_t i = 0; i < clusters.size(); ++i) {
    if (clusters[i].isNewline) return i;
    if (clusters[i].mayStartLine) lastStart = i;
    advance += clusters[i].advance;
    if (advance <= maxAdvance || clusters[i].isSpace || i == 0) continue;
    if (lastStart > 0) return lastStart;
    splitsWord = true;
    return i;
  }
  return clusters.size();
}

Paragraph BreakLines(const ShapedText& text, const TextStyle& style, float size, float width) {
  Paragraph paragraph{.size = size};
  if (text.clusters.empty() || size <= 0) return paragraph;

  const float maxAdvance =
      style.wrap ? width * kFitSlack / size : std::numeric_limits<float>::infinity();
  for (Clusters rest = text.clusters;;) {
    const std::size_t count = CountFirstLine(rest, maxAdvance, paragraph.splitsWord);
    Paragraph::Line line{rest.first(count)};
    while (!line.clusters.empty() && line.clusters.back().isSpace) {
      line.clusters = line.clusters.first(line.clusters.size() - 1);
    }
    for (const ShapedText::Cluster& cluster : line.clusters) line.width += cluster.advance * size;
    paragraph.extent.x = std::max(paragraph.extent.x, line.width);
    paragraph.lines.push_back(line);

    if (count == rest.size()) break;
    rest = rest.subspan(rest[count].isNewline ? count + 1 : count);
  }
  const auto gaps = static_cast<float>(paragraph.lines.size() - 1);
  paragraph.extent.y = size * kLineHeight * (1 + gaps * style.lineSpacing);
  return paragraph;
}

// Narrows the paragraph for as long as that costs no further line.
Paragraph EvenOut(const ShapedText& text, const TextStyle& style, Paragraph paragraph) {
  if (!style.evenLines || !style.wrap || paragraph.lines.size() < 2) return paragraph;
  for (;;) {
    Paragraph narrower = BreakLines(text, style, paragraph.size, paragraph.extent.x * kNarrowStep);
    if (narrower.lines.size() > paragraph.lines.size() || narrower.splitsWord ||
        narrower.extent.x >= paragraph.extent.x) {
      return paragraph;
    }
    paragraph = std::move(narrower);
  }
}

// The empty room above the first line and below the last may stick out.
bool FitsIn(const Paragraph& paragraph, Vec2 room) {
  const float leading = paragraph.size * (kLineHeight - 1);
  return paragraph.extent.x <= room.x * kFitSlack &&
         paragraph.extent.y - leading <= room.y * kFitSlack;
}

// Shrinking comes before splitting a word.
Paragraph ShrinkToFit(const ShapedText& text, const TextStyle& style, Vec2 room) {
  const float smallest = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
  for (float size = style.size;; size = std::max(size * kShrinkStep, smallest)) {
    Paragraph paragraph = BreakLines(text, style, size, room.x);
    if (size <= smallest || (FitsIn(paragraph, room) && !paragraph.splitsWord)) return paragraph;
  }
}

// How much of the spare room goes before the text: none, half or all.
template <class Align>
float LeadingShare(Align align) {
  return static_cast<float>(align) / 2;
}

void PlaceLine(const ShapedText& text, Clusters line, Vec2 pen, TextLayout& layout) {
  for (const ShapedText::Cluster& cluster : line) {
    for (const ShapedGlyph& glyph :
         std::span(text.glyphs).subspan(cluster.firstGlyph, cluster.glyphCount)) {
      if (!cluster.isSpace) {
        layout.glyphs.push_back({glyph.id, pen + glyph.offset * layout.size, cluster.color});
      }
      pen.x += glyph.advance * layout.size;
    }
  }
}

}  // namespace

TextLayout Typesetter::LayOut(std::string_view text, const TextStyle& style, const Rect& box) {
  const ShapedText& shaped = Shaped(text, style.richText);
  const Paragraph paragraph = EvenOut(shaped, style, ShrinkToFit(shaped, style, box.Size()));
  if (paragraph.lines.empty()) return {};

  const auto leftOf = [&](float width) {
    return box.min.x + (box.Size().x - width) * LeadingShare(style.align);
  };
  const float top =
      box.max.y - (box.Size().y - paragraph.extent.y) * LeadingShare(style.verticalAlign);
  const Vec2 corner{leftOf(paragraph.extent.x), top - paragraph.extent.y};

  TextLayout layout{.size = paragraph.size,
                    .outline = style.outline * paragraph.size / style.size,
                    .bounds = {corner, corner + paragraph.extent},
                    .lineCount = static_cast<int>(paragraph.lines.size()),
                    .fits = FitsIn(paragraph, box.Size()),
                    .splitsWord = paragraph.splitsWord};
  float baseline = top - kBaselineDepth * layout.size;
  for (const Paragraph::Line& line : paragraph.lines) {
    PlaceLine(shaped, line.clusters, {leftOf(line.width), baseline}, layout);
    baseline -= kLineHeight * style.lineSpacing * layout.size;
  }
  return layout;
}

Vec2 Typesetter::Measure(std::string_view text, const TextStyle& style, float width) {
  const ShapedText& shaped = Shaped(text, style.richText);
  return EvenOut(shaped, style, BreakLines(shaped, style, style.size, width)).extent;
}

std::string Typesetter::StripTags(std::string_view text) {
  return ToUtf8(MarkedText(text, true).characters);
}

const ShapedText& Typesetter::Shaped(std::string_view text, bool richText) {
  std::pair key{std::string(text), richText};
  if (const auto found = _shaped.find(key); found != _shaped.end()) return found->second;
  if (_shaped.size() >= kMaxShapedTexts) _shaped.clear();
  return _shaped.try_emplace(std::move(key), _fonts, MarkedText(text, richText)).first->second;
}

}  // namespace qb
