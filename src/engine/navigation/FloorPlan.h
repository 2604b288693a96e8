#pragma once

#include <vector>

#include "engine/navigation/NavMeshArea.h"

namespace qb {

// All that a navigation mesh is made from, in floor units: a copy that another thread can work on.
struct FloorPlan {
  std::vector<FloorPolygon> floors;
  std::vector<FloorPolygon> obstacles;
  float agentRadius = 0;
  float cellSize = 0;

  bool operator==(const FloorPlan&) const = default;
};

}  // namespace qb
