/*
 * Turns marked text into glyphs grouped in clusters, the units that a line break can't split. It
 * first picks a face for each character and finds where lines may start, both over the whole text.
 * It then shapes each stretch of one face between newlines, and gives each cluster the colour and
 * break flag of its first character.
 */
#include "engine/text/ShapedText.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/text/MarkedText.h"

namespace qb {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;
// Closing marks, small kana and the like, which must stay with the character before them.
constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}…、。々」』】〕〉》！％），．：；？～・ー"
    U"ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([{「『【〔〈《（";

bool IsBreakingSpace(char32_t c) { return c == ' ' || c == 0x3000 || c == kZeroWidthSpace; }
bool IsThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }

// Chinese and Japanese, which may break between any two characters. Korean has spaces.
bool IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF9F);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // These bans come before the permissions below. A space can't start a line, so in a row of
  // spaces the break comes only after the last.
  if (IsBreakingSpace(after) || kNeverFirst.find(after) != std::u32string_view::npos ||
      kNeverLast.find(before) != std::u32string_view::npos) {
    return false;
  }
  // "well-known" may break after its hyphen, but "10-20" may not, since digits don't sort above
  // '9'.
  const bool isHyphen = before == '-' && after > '9';
  return IsBreakingSpace(before) || isHyphen || IsIdeographic(before) || IsIdeographic(after);
}

std::vector<bool> FindLineStarts(Fonts& fonts, std::u32string_view text) {
  std::vector<bool> starts(text.size());
  // The first character has none before it and stays false.
  for (std::size_t i = 1; i < text.size(); ++i) starts[i] = MayBreakBetween(text[i - 1], text[i]);
  if (std::any_of(text.begin(), text.end(), IsThai)) {
    for (const int i : fonts.FindThaiWords(text)) {
      // Only breaks between two Thai characters come from the word list; the pair rule has settled
      // the others.
      if (i > 0 && IsThai(text[i - 1]) && IsThai(text[i])) starts[i] = true;
    }
  }
  return starts;
}

// A character that no face has shows as the first face's empty box.
std::vector<int> ChooseFaces(Fonts& fonts, std::u32string_view text) {
  std::vector<int> faces;
  for (const char32_t character : text) {
    const std::optional<int> face = fonts.FaceFor(character);
    // Newlines and zero-width spaces have nothing to show, so a face without them isn't reported.
    if (!face && character != '\n' && character != kZeroWidthSpace) {
      Log::Missing("glyph", fmt::format("U+{:04X}", static_cast<unsigned>(character)));
    }
    faces.push_back(face.value_or(0));
  }
  return faces;
}

}  // namespace

ShapedText::ShapedText(Fonts& fonts, const MarkedText& text) {
  const std::u32string_view characters = text.characters;
  const std::vector<int> faces = ChooseFaces(fonts, characters);
  const std::vector<bool> lineStarts = FindLineStarts(fonts, characters);

  for (std::size_t start = 0, end = 0; start < characters.size(); start = end) {
    end = start + 1;
    if (characters[start] == '\n') {
      // A newline is a cluster of its own without glyphs, and also ends the run before it.
      clusters.push_back({.isNewline = true});
      continue;
    }
    while (end < characters.size() && faces[end] == faces[start] && characters[end] != '\n') ++end;

    int lastCluster = -1;
    for (const ShapedGlyph& glyph :
         fonts.Shape(faces[start], characters.substr(start, end - start))) {
      // Glyphs that follow each other with the same cluster, such as a letter and its marks, are
      // gathered in one entry.
      if (glyph.cluster != lastCluster) {
        lastCluster = glyph.cluster;
        // Cluster positions count from the run's start. In "ab\ncd" the second run starts at 3, so
        // its cluster 1 is character 4.
        const std::size_t at = start + glyph.cluster;
        // firstGlyph is taken before the glyph is added, so it is that glyph's own index.
        clusters.push_back({.firstGlyph = static_cast<int>(glyphs.size()),
                            .color = text.colors[at],
                            .isSpace = IsBreakingSpace(characters[at]),
                            .mayStartLine = lineStarts[at]});
      }
      glyphs.push_back(glyph);
      ++clusters.back().glyphCount;
      // The width adds up over the cluster's glyphs, still as a share of the font size.
      clusters.back().advance += glyph.advance;
    }
  }
}

}  // namespace qb
