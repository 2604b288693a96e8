/*
 * Walks a node along its route and then holds it to the mesh, once per Step. KeepOnMesh compares
 * the node with where it was last left, so it also catches moves made by others. An empty _place
 * means that the next check looks for the nearest point instead of sliding.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(NavMeshAgent);

void NavMeshAgent::ReadFields(Fields& fields) { fields.Read("speed", speed); }

void NavMeshAgent::OnEnable() { Navigation::Instance()->_agents.Add(*this); }

void NavMeshAgent::OnDisable() {
  Navigation::Instance()->_agents.Remove(*this);
  // Once enabled again, the agent starts from wherever the node is by then.
  _place = {};
  _route.clear();
}

bool NavMeshAgent::IsOnNavMesh() const {
  return IsActiveAndEnabled() && Navigation::Instance()->Mesh();
}

void NavMeshAgent::Warp(Vec2 position) {
  GetNode().SetPosition(position);
  _place = {};
  _route.clear();
}

std::vector<Vec2> NavMeshAgent::CalculatePath(Vec2 target) const {
  return Navigation::Instance()->FindPath(GetNode().Position2D(), target);
}

void NavMeshAgent::SetDestination(Vec2 target) { _route = CalculatePath(target); }

void NavMeshAgent::Step() {
  if (!_route.empty()) {
    const Vec2 next = MoveTowards(GetNode().Position2D(), _route.front(), speed * kFrameTime);
    GetNode().SetPosition(next);
    // At most one corner is reached per frame; what is left of the step is not carried over.
    if (next == _route.front()) _route.erase(_route.begin());
  }
  KeepOnMesh();
}

void NavMeshAgent::KeepOnMesh() {
  if (!IsOnNavMesh()) return;
  const Vec2 wanted = GetNode().Position2D();
  if (_place && wanted == _position) return;

  const NavMesh& mesh = *Navigation::Instance()->Mesh();
  _place = _place ? mesh.Slide(_place, wanted) : mesh.Nearest(wanted);
  if (_place && _place.point != wanted) GetNode().SetPosition(_place.point);
  // Read back from the node, so that the next comparison is with exactly what it reports.
  _position = GetNode().Position2D();
}

}  // namespace qb
