#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <type_traits>
#include <vector>

// Small things that every record's code needs; not for use outside this folder.
namespace qb {

// What a map holds for a key, or else the fallback.
template <class Key, class Value>
Value ValueOr(const std::map<Key, Value>& map, const Key& key,
              const std::type_identity_t<Value>& fallback = {}) {
  const auto entry = map.find(key);
  return entry == map.end() ? fallback : entry->second;
}

template <class Item>
bool IsListed(const std::vector<Item>& list, const Item& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Adds to a counter and returns it. A stored counter may stand anywhere, so it stops at the ends of
// its range rather than overflow.
inline int Increase(int& counter, std::int64_t amount = 1) {
  using Limits = std::numeric_limits<int>;
  return counter = static_cast<int>(
             std::clamp<std::int64_t>(counter + amount, Limits::min(), Limits::max()));
}

}  // namespace qb
