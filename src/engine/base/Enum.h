#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Declares a 32-bit enum whose members can be written by name in content and saved state:
//
//   QB_ENUM(Fruit, None, Apple = 10, Pear);
//
// A value, where one is given, is a plain decimal number. Inside a class use QB_MEMBER_ENUM.
#define QB_ENUM(Name, ...)                        \
  enum class Name : std::int32_t { __VA_ARGS__ }; \
  [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; }

#define QB_MEMBER_ENUM(Name, ...)                 \
  enum class Name : std::int32_t { __VA_ARGS__ }; \
  [[maybe_unused]] friend constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; }

namespace qb {

template <class E>
concept NamedEnum = requires(E value) { EnumDeclaration(value); };

struct EnumMember {
  std::string_view name;
  std::int32_t value;
};

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration);

template <NamedEnum E>
const std::vector<EnumMember>& EnumMembers() {
  static const std::vector<EnumMember> members = ParseEnumDeclaration(EnumDeclaration(E{}));
  return members;
}

// The first name that was declared for the value; empty when it has none.
template <NamedEnum E>
std::string_view EnumName(E value) {
  for (const EnumMember& member : EnumMembers<E>()) {
    if (member.value == static_cast<std::int32_t>(value)) return member.name;
  }
  return {};
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const EnumMember& member : EnumMembers<E>()) {
    if (member.name == name) return static_cast<E>(member.value);
  }
  return std::nullopt;
}

}  // namespace qb
