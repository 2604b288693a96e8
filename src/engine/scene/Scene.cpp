/*
 * Runs the component and routine part of a frame. Schedule queues a component; Update empties the
 * start queue, then runs the updates and the due routines. EndFrame resumes the routines that wait
 * for it, then destroys the doomed nodes. The queues hold Refs, so they don't keep their objects
 * alive.
 */
#include "engine/scene/Scene.h"

namespace qb {
namespace {

size_t CountBranch(const Node& node) {
  size_t count = 1;
  for (const auto& child : node.Children()) count += CountBranch(*child);
  return count;
}

}  // namespace

Scene::Scene() : _root(new Node) {}

Scene::~Scene() = default;

size_t Scene::NodeCount() const { return CountBranch(*_root) - 1; }

void Scene::Update() {
  RunStarts();
  RunUpdates();
  _routines.ResumeDue(false);
}

void Scene::EndFrame() {
  _routines.ResumeDue(true);
  // Destroying a node may doom others, so the list is taken whole and looked at again until it
  // stays empty.
  while (!_doomed.empty()) {
    for (const Ref<Node>& node : std::exchange(_doomed, {})) {
      if (node) DestroyNow(*node);
    }
  }
  _routines.Sweep();
}

void Scene::Schedule(Component& component) {
  if (!component._hasStarted) _starting.emplace_back(&component);
  // The flag keeps a component from entering the list twice when it is switched off and on within
  // a frame.
  if (component._hasUpdate && !std::exchange(component._isScheduled, true)) {
    _updating.emplace_back(&component);
  }
}

void Scene::RunStarts() {
  while (!_starting.empty()) {
    for (const Ref<Component>& component : std::exchange(_starting, {})) {
      if (!component || !component->_isLive) continue;
      if (!std::exchange(component->_hasStarted, true)) component->Start();
    }
  }
}

void Scene::RunUpdates() {
  std::erase_if(_updating, [](const Ref<Component>& component) {
    if (component) component->_isScheduled = component->_isLive;
    return !component || !component->_isLive;
  });
  // The count is fixed first, so components scheduled by an update wait for the next frame.
  for (size_t i = 0, count = _updating.size(); i < count; ++i) {
    Component* component = _updating[i];
    if (component->_isLive) component->Update();
  }
}

void Scene::DestroyNow(Node& node) {
  node.SetActive(false);

  std::vector<Component*> components;
  node.CollectComponents(components, Inactive::Include);
  for (Component* component : components) {
    // An earlier hook may have rescued a child, by handing it back to its pool.
    if (component->_isAwake && component->_node->IsUnder(node)) component->OnDestroy();
  }
  node.SetActive(false);  // or have switched the node on again
  _routines.Sweep();
  // The branch is freed here, as nobody keeps the pointer that Detach returns.
  node.Detach();
}

}  // namespace qb
