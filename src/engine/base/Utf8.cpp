/*
 * Converts between UTF-8 and UTF-16 by way of whole code points. Going to UTF-8, the characters
 * are collected first and then encoded together; going to UTF-16, they are taken off the front one
 * at a time. Broken sequences become replacement characters, so a conversion carries on past them.
 */
#include "engine/base/Utf8.h"

#include <bit>

namespace qb {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return (unit & 0xFC00) == 0xD800; }
bool IsLowSurrogate(char32_t unit) { return (unit & 0xFC00) == 0xDC00; }

}  // namespace

char32_t TakeCharacter(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  // The leading one bits give the sequence length: 0 is ASCII, 1 is a continuation byte without a
  // lead, 2 to 4 are real leads.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in the view, so the next call starts with it and a good character
    // there is not lost.
    if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (utf8.front() & 0x3F);
    utf8.remove_prefix(1);
  }
  return character <= 0x10FFFF ? character : kReplacement;
}

std::string ToUtf8(std::u32string_view characters) {
  constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string utf8;
  for (const char32_t character : characters) {
    // U+20AC passes the first two tests, so it gets two followers and becomes E2 82 AC.
    const int followers = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    utf8 += static_cast<char>(kLeads[followers] | character >> 6 * followers);
    for (int i = followers - 1; i >= 0; --i) {
      utf8 += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
  }
  return utf8;
}

std::string Utf16ToUtf8(std::u16string_view units) {
  std::u32string characters;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char32_t unit = units[i];
    if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      // D83D DE00 gives 0x10000 + (0x3D << 10 | 0x200), which is U+1F600. The ++i uses up the
      // second half.
      characters += static_cast<char32_t>(0x10000 + ((unit & 0x3FF) << 10 | (units[++i] & 0x3FF)));
    } else {
      characters += IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacement : unit;
    }
  }
  return ToUtf8(characters);
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string units;
  while (!utf8.empty()) {
    const char32_t character = TakeCharacter(utf8);
    if (character < 0x10000) {
      units += static_cast<char16_t>(character);
    } else {
      units += static_cast<char16_t>(0xD800 | (character - 0x10000) >> 10);
      // Subtracting 0x10000 leaves the low ten bits unchanged, so it is not needed here.
      units += static_cast<char16_t>(0xDC00 | (character & 0x3FF));
    }
  }
  return units;
}

}  // namespace qb
