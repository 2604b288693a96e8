/*
 * Text helpers that single out ASCII characters only, so the bytes of longer UTF-8 characters pass
 * through whole. Trim, Split and SplitWords return views into the caller's text, which must
 * outlive them, while ToLower and FillIn build new strings.
 */
#include "engine/base/Strings.h"

#include <algorithm>

namespace qb {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

}  // namespace

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // The <= lets a final empty piece through: "a," gives "a" and "", and an empty text gives one
  // empty piece.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    pieces.push_back(Trim(text.substr(start, end - start)));
    start = end + 1;
  }
  return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  // The last word is the front of the text, so its size is what to cut off.
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
  }
  return words;
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  while (!pattern.empty()) {
    const bool isSlot = pattern.size() > 2 && pattern[0] == '{' && pattern[2] == '}';
    // A character below '0' wraps to a huge index and fails the range check, as {5} does with two
    // values; the brace is then copied alone.
    const size_t slot = isSlot ? static_cast<size_t>(pattern[1] - '0') : values.size();
    const bool isFilled = slot < values.size();
    text += isFilled ? values.begin()[slot] : pattern.substr(0, 1);
    pattern.remove_prefix(isFilled ? 3 : 1);
  }
  return text;
}

}  // namespace qb
