#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace qb {

// A map that is walked in the order in which its keys were added. Adding a key moves the values,
// so a pointer to one lasts only until then.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Value>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  // Null when the key is not there.
  const Value* Find(const Key& key) const {
    const auto place = _places.find(key);
    return place == _places.end() ? nullptr : &_entries[place->second].second;
  }
  bool Contains(const Key& key) const { return _places.contains(key); }

  // The key's value, appended as a zero value if it is new.
  Value& operator[](const Key& key) {
    const auto [place, isNew] = _places.try_emplace(key, _entries.size());
    if (isNew) _entries.emplace_back(key, Value{});
    return _entries[place->second].second;
  }

  void clear() {
    _entries.clear();
    _places.clear();
  }

  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }

 private:
  std::vector<value_type> _entries;
  std::map<Key, std::size_t> _places;
};

}  // namespace qb
