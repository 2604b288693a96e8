#pragma once

#include <string>
#include <string_view>

namespace qb {

// Takes the first character off a text that is not empty. A stray byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& utf8);

std::string ToUtf8(std::u32string_view characters);

}  // namespace qb
