#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoutineRunner.h"

namespace qb {

// The tree of nodes, and the part of a frame that calls their components.
class Scene : public Singleton<Scene> {
 public:
  Scene();
  ~Scene();

  Node& Root() { return *_root; }
  Node* Find(std::string_view name) const { return _root->FindDescendant(name); }
  RoutineRunner& Routines() { return _routines; }
  std::int64_t FrameCount() const { return _frameCount; }
  size_t NodeCount() const;

  // The steps of a frame, in their order; the engine runs its other systems in between.
  void BeginFrame() { ++_frameCount; }
  // Starts, updates and routines.
  void Update();
  // The routines that wait for this moment, then the destruction of nodes.
  void EndFrame();

 private:
  friend class Component;
  friend class Node;

  void Schedule(Component& component);
  void RunStarts();
  void RunUpdates();
  void DestroyNow(Node& node);

  std::int64_t _frameCount = 0;
  std::unique_ptr<Node> _root;
  RoutineRunner _routines{_frameCount};
  std::vector<Ref<Component>> _starting;
  std::vector<Ref<Component>> _updating;
  std::vector<Ref<Node>> _doomed;
};

}  // namespace qb
