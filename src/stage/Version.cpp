/*
 * Compares versions by their three numbers, so that 1.9.0 comes before 1.10.0, which a comparison
 * of the texts would turn round.
 */
#include "stage/Version.h"

#include <array>

#include "engine/base/Strings.h"

namespace qb {
namespace {

using VersionNumbers = std::array<unsigned long, 3>;

std::optional<VersionNumbers> ParseVersion(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, '.');
  VersionNumbers numbers{};
  if (parts.size() != numbers.size()) return std::nullopt;
  for (size_t i = 0; i < numbers.size(); ++i) {
    const auto number = ParseNumber<unsigned long>(parts[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  return numbers;
}

}  // namespace

bool IsOlderVersion(std::string_view version, std::string_view other) {
  const std::optional<VersionNumbers> first = ParseVersion(version);
  const std::optional<VersionNumbers> second = ParseVersion(other);
  // The arrays compare from the left, so a later number matters only when those before it are
  // equal.
  return first && second && *first < *second;
}

}  // namespace qb
