/*
 * Splits UTF-8 text into characters and gives each the innermost open tag's colour. The
 * constructor tries TakeTag at each position and otherwise takes one character. Open colours form
 * a stack, so closing a tag brings back the one around it.
 */
#include "engine/text/MarkedText.h"

#include <utility>

#include "engine/base/Utf8.h"

namespace qb {
namespace {

constexpr std::string_view kOpeningTag = "<color=";
constexpr std::string_view kClosingTag = "</color>";

constexpr std::pair<std::string_view, Color> kTagColors[] = {
    {"black", {0, 0, 0}}, {"white", {1, 1, 1}},  {"red", {1, 0, 0}},       {"green", {0, 0.5f, 0}},
    {"blue", {0, 0, 1}},  {"yellow", {1, 1, 0}}, {"orange", {1, 0.65f, 0}}};

std::optional<Color> ParseTagColor(std::string_view value) {
  for (const auto& [name, color] : kTagColors) {
    if (name == value) return color;
  }
  return Color::Parse(value);
}

// Takes a tag off the front of the text, if there is one, and applies it to the open colours.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
  if (text.starts_with(kClosingTag)) {
    // A closing tag with nothing open is still removed from the text.
    if (!open.empty()) open.pop_back();
    text.remove_prefix(kClosingTag.size());
    return true;
  }
  if (!text.starts_with(kOpeningTag)) return false;
  const std::size_t end = text.find('>');
  if (end == std::string_view::npos) return false;
  const auto color = ParseTagColor(text.substr(kOpeningTag.size(), end - kOpeningTag.size()));
  // Nothing has been changed up to here, so a bad colour leaves the whole tag to be read as plain
  // characters.
  if (!color) return false;
  open.push_back(*color);
  // For "<color=red>" the '>' is at 10, the value is the 3 characters from 7, and 11 are removed.
  text.remove_prefix(end + 1);
  return true;
}

}  // namespace

MarkedText::MarkedText(std::string_view utf8, bool readTags) {
  std::vector<Color> open;
  while (!utf8.empty()) {
    if (readTags && TakeTag(utf8, open)) continue;
    const char32_t character = TakeCharacter(utf8);
    // Windows line ends thus become a single newline.
    if (character == '\r') continue;
    characters.push_back(character == '\t' ? U' ' : character);
    // Both lists grow together, so one index serves for both.
    colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
  }
}

}  // namespace qb
