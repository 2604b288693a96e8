#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace qb {

// While enabled, keeps its node on the navigation mesh: whoever moves the node, it ends the frame
// having slid along the edges in its way. To put the node somewhere else, disable the agent for the
// move or Warp. Where there is no mesh the node is free.
class NavMeshAgent : public Component {
 public:
  // World units a second, for SetDestination.
  float speed = 3;

  bool IsOnNavMesh() const;
  // Places the node, whatever lies between.
  void Warp(Vec2 position);
  // The corners of the way from the node; see Navigation::FindPath.
  std::vector<Vec2> CalculatePath(Vec2 target) const;
  // Has the agent itself walk the node there.
  void SetDestination(Vec2 target);
  // Does now what the end of the frame would do to the node's position.
  void KeepOnMesh();

  void ReadFields(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;

  void Step();

  NavMesh::Place _place;
  // Where the node was last left, in the world.
  Vec2 _position{0};
  std::vector<Vec2> _route;
};

}  // namespace qb
