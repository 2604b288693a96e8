/*
 * Recovers an enum's names and values from its declaration's text, counting as the compiler does:
 * "None, Apple = 10, Pear" gives 0, 10 and 11.
 */
#include "engine/base/Enum.h"

#include "engine/base/Strings.h"

namespace qb {

// The names are views into the declaration, which must outlive them; the macros pass a string
// literal.
std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration) {
  std::vector<EnumMember> members;
  std::int32_t next = 0;
  for (const std::string_view entry : Split(declaration, ',')) {
    if (entry.empty()) continue;
    const std::vector<std::string_view> sides = Split(entry, '=');
    if (sides.size() > 1) next = ParseNumber<std::int32_t>(sides[1]).value();
    members.push_back({sides[0], next++});
  }
  return members;
}

}  // namespace qb
