#pragma once

#include <algorithm>
#include <vector>

namespace qb {

// The components of one kind that are active and enabled, in the order in which they became so. A
// component adds itself in OnEnable and removes itself in OnDisable, also in the middle of a walk.
template <class T>
class LiveList {
 public:
  void Add(T& item) { _items.push_back(&item); }

  void Remove(T& item) {
    const auto place = std::find(_items.rbegin(), _items.rend(), &item);
    if (place == _items.rend()) return;
    *place = nullptr;
    _hasGaps = true;
  }

  // Visits those that were there when the walk began and still are.
  template <class Visit>
  void ForEach(Visit visit) {
    ++_walks;
    for (size_t i = 0, count = _items.size(); i < count; ++i) {
      if (T* item = _items[i]) visit(*item);
    }
    if (--_walks > 0 || !_hasGaps) return;
    std::erase(_items, nullptr);
    _hasGaps = false;
  }

 private:
  std::vector<T*> _items;
  int _walks = 0;
  bool _hasGaps = false;
};

}  // namespace qb
