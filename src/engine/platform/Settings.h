#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Singleton.h"

namespace qb {

// How this installation is set up: addresses, keys and the behaviour of the local providers, as
// texts under dotted names. They come from settings.json and the command line, and the game only
// reads them; the player's own choices are saved state. docs/settings.md lists them.
class Settings : public Singleton<Settings> {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  explicit Settings(Values values = {}) : _values(std::move(values)) {}

  std::string Get(std::string_view key, std::string_view fallback = {}) const;
  // Every setting whose name begins with the prefix, under the rest of its name.
  Values WithPrefix(std::string_view prefix) const;

  void Set(std::string key, std::string value) { _values[std::move(key)] = std::move(value); }

 private:
  Values _values;
};

}  // namespace qb
