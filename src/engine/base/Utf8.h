#pragma once

#include <string>
#include <string_view>

namespace qb {

// Takes the first character off a text that is not empty. A stray byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& utf8);

std::string ToUtf8(std::u32string_view characters);

// Half a surrogate pair reads as U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);
std::u16string Utf8ToUtf16(std::string_view utf8);

}  // namespace qb
