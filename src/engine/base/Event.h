#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"

namespace qb {

// A list of (owner, handler) pairs. A handler is a member function of its owner or a lambda, and
// is never called once its owner is gone, so nobody has to unsubscribe in a destructor. Two
// handlers are the same when they are the same member function, or come from the same lambda
// expression. Copying an event copies the list as it stands.
template <class... Args>
class Event {
 public:
  // Appends; a pair that is added twice is called twice.
  template <class Owner, class Handler>
  void Add(Owner* owner, Handler handler) {
    Entry entry{owner->GetLifeline(), IdentityOf(handler), Bind(owner, std::move(handler))};
    Edit().push_back(std::move(entry));
  }

  // Takes out the last equal pair, if there is one.
  template <class Handler>
  void Remove(const Tracked* owner, const Handler& handler) {
    Entries& entries = Edit();
    const auto last = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& entry) {
      return entry.owner == owner->GetLifeline() && entry.identity == IdentityOf(handler);
    });
    if (last != entries.rend()) entries.erase(std::next(last).base());
  }

  // Removes and appends, so that the pair is held once however often it subscribes.
  template <class Owner, class Handler>
  void AddUnique(Owner* owner, Handler handler) {
    Remove(owner, handler);
    Add(owner, std::move(handler));
  }

  // Replaces the whole list with one pair.
  template <class Owner, class Handler>
  void Set(Owner* owner, Handler handler) {
    Clear();
    Add(owner, std::move(handler));
  }

  void RemoveAll(const Tracked* owner) {
    std::erase_if(Edit(), [&](const Entry& entry) { return entry.owner == owner->GetLifeline(); });
  }

  void Clear() { _entries.reset(); }

  bool IsEmpty() const {
    return !_entries || std::none_of(_entries->begin(), _entries->end(),
                                     [](const Entry& entry) { return entry.owner.IsAlive(); });
  }

  // Calls the handlers in order, as the list stood when the raise began. A handler may change the
  // list, or destroy the event.
  void Raise(Args... args) const {
    if (!_entries) return;
    const std::shared_ptr<const Entries> snapshot = _entries;
    for (const Entry& entry : *snapshot) {
      if (entry.owner.IsAlive()) entry.call(args...);
    }
  }

 private:
  using Identity = std::array<const void*, 2>;
  struct Entry {
    Lifeline owner;
    Identity identity;
    std::function<void(Args...)> call;
  };
  using Entries = std::vector<Entry>;

  template <class Handler>
  static Identity IdentityOf(const Handler& handler) {
    Identity identity{};
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      static_assert(sizeof(handler) == sizeof(identity));
      std::memcpy(&identity, &handler, sizeof(identity));
    } else {
      static char onePerType;
      identity[0] = &onePerType;
    }
    return identity;
  }

  template <class Owner, class Handler>
  static std::function<void(Args...)> Bind(Owner* owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return [owner, handler](Args... args) { (owner->*handler)(args...); };
    } else {
      return handler;
    }
  }

  // The list, free to be changed: copied if a raise or another event shares it, and rid of the
  // pairs whose owner has died.
  Entries& Edit() {
    if (_entries.use_count() != 1) {
      _entries = _entries ? std::make_shared<Entries>(*_entries) : std::make_shared<Entries>();
    }
    std::erase_if(*_entries, [](const Entry& entry) { return !entry.owner.IsAlive(); });
    return *_entries;
  }

  std::shared_ptr<Entries> _entries;
};

}  // namespace qb
