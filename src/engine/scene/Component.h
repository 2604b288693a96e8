#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace qb {

class Fields;
class Node;
class Sortable;

// A piece of behaviour or appearance on a node. To let content name a component, put
// QB_COMPONENT(Class) from ComponentRegistry.h in its source file.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Not yet known in the constructor.
  Node& GetNode() const { return *_node; }

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  // True from OnEnable to OnDisable.
  bool IsActiveAndEnabled() const { return _isLive; }

  // Runs the routine up to its first wait. It ends when it is stopped or the node is deactivated or
  // destroyed; on an inactive node it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Declares the fields that content sets. The whole template exists by then, but nothing in it is
  // awake, and other components may not have read theirs. An override calls its base first.
  virtual void ReadFields(Fields& /*fields*/) {}

  // Whether it takes a place in the drawing order. Each picture asks every component, and this is
  // far cheaper than a cast.
  virtual Sortable* AsSortable() { return nullptr; }

  // A message named in content: an animation event, or a button bound in a template. Answers
  // whether it was understood.
  virtual bool Receive(std::string_view /*message*/, std::string_view /*argument*/) {
    return false;
  }

  // Once, when the node first becomes active. Whatever becomes active together wakes before any of
  // it is enabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, in the first frame update that finds the component active and enabled.
  virtual void Start() {}
  // Every frame while active and enabled.
  virtual void Update() {}
  virtual void OnDisable() {}
  // At the end of the frame in which the node was destroyed, if the component ever woke. When the
  // whole game goes down no hooks run, only destructors.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Scene;

  void WakeIfActive();
  void SyncLiveness();

  Node* _node = nullptr;
  std::vector<RoutineHandle> _routines;
  bool _isEnabled = true;
  bool _isAwake = false;
  bool _isLive = false;
  bool _hasStarted = false;
  bool _hasUpdate = false;
  bool _isScheduled = false;
};

}  // namespace qb
