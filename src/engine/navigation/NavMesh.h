#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace qb {

struct FloorPlan;

// The walkable part of a floor plan, as Detour's convex polygons. It is built in floor coordinates,
// where a cat is as wide one way as the other, but is asked and answers in world coordinates.
class NavMesh {
 public:
  // A point of the mesh with the polygon that it lies in; without one it is nowhere.
  struct Place {
    std::uint32_t polygon = 0;
    Vec2 point{0};

    explicit operator bool() const { return polygon != 0; }
  };

  // Null when nothing is walkable. Safe on any thread.
  static std::unique_ptr<NavMesh> Build(const FloorPlan& plan);

  Place Nearest(Vec2 point) const;
  // As far toward a point close by as the edges allow.
  Place Slide(const Place& from, Vec2 to) const;
  // Whether the straight way between two points stays on the mesh.
  bool IsInSight(Vec2 from, Vec2 to) const;
  std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

 private:
  struct Free {
    void operator()(dtNavMesh* mesh) const;
    void operator()(dtNavMeshQuery* query) const;
  };

  std::unique_ptr<dtNavMesh, Free> _mesh;
  std::unique_ptr<dtNavMeshQuery, Free> _query;
};

}  // namespace qb
