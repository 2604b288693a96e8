/*
 * Ties the navigation components together: floors and modifiers are surveyed into a plan, the mesh
 * baked from it is installed here, and agents are stepped against it.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavMeshAgent.h"

namespace qb {

void Navigation::Step() {
  _agents.ForEach([](NavMeshAgent& agent) { agent.Step(); });
}

std::vector<Vec2> Navigation::FindPath(Vec2 from, Vec2 to) const {
  return _mesh ? _mesh->FindPath(from, to) : std::vector<Vec2>();
}

FloorPlan Navigation::Survey(float agentRadius, float cellSize) {
  const auto add = [](const NavMeshArea& area, std::vector<FloorPolygon>& polygons) {
    for (FloorPolygon& outline : area.Outlines()) polygons.push_back(std::move(outline));
  };
  FloorPlan plan{.agentRadius = agentRadius, .cellSize = cellSize};
  _floors.ForEach([&](const NavMeshFloor& floor) { add(floor, plan.floors); });
  _modifiers.ForEach([&](const NavMeshModifier& modifier) {
    if (!modifier.isWalkable) add(modifier, plan.obstacles);
  });
  return plan;
}

void Navigation::SetMesh(std::unique_ptr<NavMesh> mesh) {
  _mesh = std::move(mesh);
  // A place names a polygon of the old mesh, which means nothing in the new one. Routes are kept,
  // and each agent finds its nearest point anew.
  _agents.ForEach([](NavMeshAgent& agent) { agent._place = {}; });
}

}  // namespace qb
