/*
 * Converts between UTF-8 bytes and code points: reading takes one character at a time off the
 * front, writing joins a whole string.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace qb {

char32_t TakeCharacter(std::string_view& utf8) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays in the text, so a lead byte that follows a cut-off
    // character still starts its own.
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
    // U+20AC passes the first two limits, so it gets two followers and the lead byte 0xE0 | 0x2 =
    // 0xE2.
    const int followers = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    utf8 += static_cast<char>(kLeads[followers] | character >> 6 * followers);
    for (int i = followers - 1; i >= 0; --i) {
      utf8 += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
  }
  return utf8;
}

}  // namespace qb
