#pragma once

#include <stdexcept>

namespace qb {

// Gives an object that somebody else owns a static access point for as long as it lives. Nothing
// is created on demand and nothing outlives its owner, so a second game in the same process starts
// from nothing.
template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  // Null while there is none.
  static T* Instance() { return static_cast<T*>(instance); }

 protected:
  Singleton() {
    if (instance) throw std::logic_error("two objects of a kind of which there is only one");
    instance = this;
  }
  ~Singleton() { instance = nullptr; }

 private:
  static inline Singleton* instance = nullptr;
};

}  // namespace qb
