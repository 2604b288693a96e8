#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace qb {

// A shared flag that says whether one object still exists. Main thread only.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : _state(other._state) {
    if (_state) ++_state->holders;
  }
  Lifeline(Lifeline&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(_state, other._state);
    return *this;
  }
  ~Lifeline() {
    if (_state) Release();
  }

  bool IsAlive() const { return _state && _state->isAlive; }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Tracked;
  struct State {
    int holders = 1;
    bool isAlive = true;
  };

  void Release();

  State* _state = nullptr;
};

// Base of everything that a Ref can point at, and that can own event handlers and tweens. A copy
// is another object, and an object that is assigned to stays who it is.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked() { Expire(); }

  const Lifeline& GetLifeline() const;

 protected:
  // Empties every Ref to this object ahead of its destructor.
  void Expire();

 private:
  mutable Lifeline _lifeline;
};

[[noreturn]] void ThrowEmptyRef();

// A checked handle: it reads as null once its target is destroyed. Keep a Ref wherever a pointer
// would outlive the current call; pass plain pointers and references as arguments and results.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _lifeline(target ? target->GetLifeline() : Lifeline()) {}
  template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
  Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  T* Get() const { return _lifeline.IsAlive() ? _target : nullptr; }
  operator T*() const { return Get(); }

  // Going through an empty handle is a programming mistake; it throws.
  T* operator->() const {
    if (!_lifeline.IsAlive()) ThrowEmptyRef();
    return _target;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* _target = nullptr;
  Lifeline _lifeline;
};

// Wraps a callback so that calling it does nothing once its owner is gone.
template <class Callback>
auto WhileAlive(const Tracked* owner, Callback callback) {
  return [lifeline = owner->GetLifeline(),
          callback = std::move(callback)]<class... Args>(Args&&... args) mutable {
    if (lifeline.IsAlive()) callback(std::forward<Args>(args)...);
  };
}

}  // namespace qb
