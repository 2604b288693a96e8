#pragma once

#include <charconv>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

std::string_view Trim(std::string_view text);

// For ASCII letters only.
std::string ToLower(std::string_view text);

// The trimmed pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The runs of characters between white space.
std::vector<std::string_view> SplitWords(std::string_view text);

// The pattern with the values in place of {0}, {1} and so on. Any other braces stay as they are.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

// The whole text as a number that fits the type, or nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const char* end = std::to_address(text.end());
  const auto [stop, error] = std::from_chars(std::to_address(text.begin()), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace qb
