/*
 * Looks settings up in a sorted map, where the fallback serves only for a missing key, not for an
 * empty value.
 */
#include "engine/platform/Settings.h"

namespace qb {

std::string Settings::Get(std::string_view key, std::string_view fallback) const {
  const auto found = _values.find(key);
  return found != _values.end() ? found->second : std::string(fallback);
}

Settings::Values Settings::WithPrefix(std::string_view prefix) const {
  Values matches;
  for (const auto& [key, value] : _values) {
    // Prefix "a." turns "a.b" into "b".
    if (key.starts_with(prefix)) matches[key.substr(prefix.size())] = value;
  }
  return matches;
}

}  // namespace qb
