#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace qb {

// Fills a component from the document at an address, on a node that it adds to the scene's root.
// Without such a document nothing is made.
void LoadScriptable(const std::string& address, Component& (*add)(Node& node));

// Base of a configuration asset: one object that is filled from a document of content/scriptable/
// at start-up, through its ReadFields, and lives as long as the scene. T names its document:
//
//   static constexpr std::string_view kAssetName = "SoundManager";
template <class T>
class ScriptableBase : public Component {
 public:
  ~ScriptableBase() override {
    if (instance == this) instance = nullptr;
  }

  // Null until it has loaded.
  static T* Instance() { return static_cast<T*>(instance); }

  // Loads it in the next frame, so that the loading screen is drawn between the steps of start-up.
  static Routine Init() {
    co_await NextFrame{};
    InitLocal();
  }

  // Loads it at once.
  static void InitLocal() {
    LoadScriptable("Scriptable/" + std::string(T::kAssetName),
                   [](Node& node) -> Component& { return node.AddComponent<T>(); });
  }

  // Runs once the fields are read. An override calls this one first.
  void Awake() override { instance = this; }

 private:
  static inline ScriptableBase* instance = nullptr;
};

}  // namespace qb
