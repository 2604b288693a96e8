#pragma once

#include <memory>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/navigation/FloorPlan.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/LiveList.h"

namespace qb {

class NavMeshAgent;

// Holds the scene's navigation mesh and keeps the agents on it.
class Navigation : public Singleton<Navigation> {
 public:
  // One frame, after everything that moves nodes.
  void Step();

  // Null before the first rebuild, and from when a floor is destroyed until the next.
  const NavMesh* Mesh() const { return _mesh.get(); }
  // The corners of a way, in world units, from the point of the mesh nearest to `from` to the one
  // nearest to `to` that can be reached. Empty without a mesh.
  std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

 private:
  friend class NavMeshAgent;
  friend class NavMeshFloor;
  friend class NavMeshModifier;
  friend class NavMeshSurface;

  FloorPlan Survey(float agentRadius, float cellSize);
  void SetMesh(std::unique_ptr<NavMesh> mesh);

  LiveList<NavMeshFloor> _floors;
  LiveList<NavMeshModifier> _modifiers;
  LiveList<NavMeshAgent> _agents;
  std::unique_ptr<NavMesh> _mesh;
};

}  // namespace qb
