/*
 * Surveys the scene, bakes the plan on another thread and installs the mesh only if a second
 * survey matches the first.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <future>

#include "engine/navigation/Navigation.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(NavMeshSurface);

void NavMeshSurface::ReadFields(Fields& fields) {
  constexpr float kFinestCell = 0.02f;
  fields.Read("agentRadius", _agentRadius);
  fields.Read("cellSize", _cellSize);
  if (_agentRadius < 0 || _cellSize < kFinestCell) fields.Fail("has too small a radius or cell");
}

Routine NavMeshSurface::Rebuild() {
  Navigation& navigation = *Navigation::Instance();
  FloorPlan plan = navigation.Survey(_agentRadius, _cellSize);
  while (true) {
    // The thread works on its own copy of the plan.
    auto mesh = std::async(std::launch::async, [plan] { return NavMesh::Build(plan); });
    co_await Seconds{kRebuildFrames * kFrameTime};

    FloorPlan latest = navigation.Survey(_agentRadius, _cellSize);
    if (latest == plan) {
      // Waits if the build is not done yet, and rethrows what it threw.
      navigation.SetMesh(mesh.get());
      co_return;
    }
    // The future's destructor waits for the outdated build before the next begins.
    plan = std::move(latest);
  }
}

}  // namespace qb
