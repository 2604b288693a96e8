#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace qb {

// Base of a manager of which the scene has one. It registers when it wakes; a second one destroys
// its own node instead. An override of Awake calls this one first.
template <class T>
class MonoSingleton : public Component {
 public:
  ~MonoSingleton() override {
    if (instance == this) instance = nullptr;
  }

  // Null until one has woken.
  static T* Instance() { return static_cast<T*>(instance); }

  void Awake() override {
    if (!instance) instance = this;
    if (instance != this) GetNode().Destroy();
  }

 private:
  static inline MonoSingleton* instance = nullptr;
};

}  // namespace qb
