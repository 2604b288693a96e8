/*
 * Bakes a floor plan into a Detour mesh in stages that each need the one before: CellGrid paints
 * the polygons onto square cells, MakeGround turns the walkable cells into a flat Recast
 * heightfield, MakePolygons shrinks it by the agent's radius and traces regions, contours and
 * polygons, and BakeMesh packs those for Detour. Floor x and y become Recast's x and z. A plan
 * without walkable ground is an ordinary answer of false, while a step that fails throws.
 */
#include "engine/navigation/MeshBaker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Errors.h"
#include "engine/navigation/FloorPlan.h"

namespace qb {
namespace {

// The floor is level, so heights only have to satisfy Recast.
constexpr float kCellHeight = 0.001f;
constexpr int kHeadroomCells = 3;

// In floor units.
constexpr float kSmallestIsland = 2;
constexpr float kLongestEdge = 3;
// In cells.
constexpr float kOutlineError = 0.9f;

// Recast has a free function for each of its types, so every pointer is made together with the one
// that matches its allocation.
template <class T>
using RecastPtr = std::unique_ptr<T, void (*)(T*)>;

// On the thread that NavMeshSurface::Rebuild starts, the exception is kept in the future and comes
// out at its get.
void CheckBake(bool isDone) {
  if (!isDone) throw FatalError("the navigation mesh of this floor cannot be built");
}

// The floor plan as square cells, each walkable or not by what lies at its middle.
struct CellGrid {
  explicit CellGrid(const FloorPlan& plan) : cellSize(plan.cellSize) {
    FloorPolygon points;
    for (const FloorPolygon& floor : plan.floors) {
      points.insert(points.end(), floor.begin(), floor.end());
    }
    // Whole cells from the origin, so that round coordinates fall between cells.
    const Rect bounds = BoundsOf(points);
    // Leaves a rim of one blank cell on every side. With cells of 0.5 and floors from 1 to 3,
    // first is 1, size is 6 and origin is 0.5, so the grid spans 0.5 to 3.5. Obstacles do not
    // widen it.
    const Vec2 first = glm::floor(bounds.min / cellSize) - 1.0f;
    size = glm::ceil(bounds.max / cellSize) + 1.0f - first;
    origin = first * cellSize;
    isWalkable.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y));

    for (const FloorPolygon& floor : plan.floors) Paint(floor, true);
    // Has to come after the floors: the last paint wins, so an obstacle cuts through every floor
    // under it.
    for (const FloorPolygon& obstacle : plan.obstacles) Paint(obstacle, false);
  }

  size_t Index(int x, int y) const { return static_cast<size_t>(y) * size.x + x; }

  // Row by row, between each pair of crossings with the outline.
  void Paint(const FloorPolygon& polygon, bool value) {
    // Floors that meet exactly in the middle of a cell must not both leave it out.
    constexpr float kSeam = 0.01f;
    std::vector<float> crossings;
    for (int y = 0; y < size.y; ++y) {
      const float level = origin.y + (static_cast<float>(y) + 0.5f + kSeam) * cellSize;
      crossings.clear();
      for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        // An end exactly on the level counts as above it, so a corner there is not counted twice
        // and a level edge is skipped, which also keeps the division below from being by zero. A
        // closed outline thus gives an even number of crossings.
        if ((a.y < level) == (b.y < level)) continue;
        const float x = glm::mix(a.x, b.x, (level - a.y) / (b.y - a.y));
        // The first cell whose middle lies past the crossing: 2.3 gives 2, whose middle is 2.5,
        // and 2.7 gives 3.
        crossings.push_back(std::round((x - origin.x) / cellSize - kSeam));
      }
      std::sort(crossings.begin(), crossings.end());
      for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
        // Clamped, as an obstacle may reach beyond the grid that the floors span.
        const int end = std::min(static_cast<int>(crossings[i + 1]), size.x);
        for (int x = std::max(static_cast<int>(crossings[i]), 0); x < end; ++x) {
          isWalkable[Index(x, y)] = value;
        }
      }
    }
  }

  float cellSize;
  Vec2 origin{0};
  glm::ivec2 size{0};
  std::vector<bool> isWalkable;
};

// Gives each walkable cell one span of the same height, so that neighbours connect and only the
// blank cells form edges.
RecastPtr<rcCompactHeightfield> MakeGround(rcContext& context, const CellGrid& grid) {
  const Vec2 end = grid.origin + Vec2(grid.size) * grid.cellSize;
  const Vec3 min{grid.origin.x, -kCellHeight, grid.origin.y};
  const Vec3 max{end.x, kCellHeight, end.y};
  const RecastPtr<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  CheckBake(rcCreateHeightfield(&context, *field, grid.size.x, grid.size.y, &min.x, &max.x,
                                grid.cellSize, kCellHeight));
  for (int y = 0; y < grid.size.y; ++y) {
    for (int x = 0; x < grid.size.x; ++x) {
      if (!grid.isWalkable[grid.Index(x, y)]) continue;
      CheckBake(rcAddSpan(&context, *field, x, y, 0, 1, RC_WALKABLE_AREA, 1));
    }
  }

  RecastPtr<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  CheckBake(rcBuildCompactHeightfield(&context, kHeadroomCells, 1, *field, *ground));
  return ground;
}

RecastPtr<rcPolyMesh> MakePolygons(const FloorPlan& plan) {
  const auto cells = [&](float length) {
    // Rounds up, but forgives a rounding error just above a whole number: 0.25 in cells of 0.125
    // is 2, while 0.3 is 3.
    return static_cast<int>(std::ceil(length / plan.cellSize - 0.01f));
  };
  rcContext context(false);
  const RecastPtr<rcCompactHeightfield> ground = MakeGround(context, CellGrid(plan));
  // The mesh is for the agent's middle. Taking its radius off the edges here lets a path run along
  // the mesh's border without the agent overlapping a wall.
  CheckBake(rcErodeWalkableArea(&context, cells(plan.agentRadius), *ground));
  // rcBuildRegions works from this distance field, so it must be built first and after the
  // erosion.
  CheckBake(rcBuildDistanceField(&context, *ground));
  // An area in cells: with cells of 0.125 it is 16 * 8 = 128, or 2 square floor units.
  const int islandCells = cells(kSmallestIsland) * cells(1);
  CheckBake(rcBuildRegions(&context, *ground, 0, islandCells, islandCells));

  const RecastPtr<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  CheckBake(rcBuildContours(&context, *ground, kOutlineError, cells(kLongestEdge), *contours));
  if (contours->nconts == 0) return {nullptr, rcFreePolyMesh};

  RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  CheckBake(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
  // Detour's default filter, which NavMesh queries with, passes over polygons whose flags are
  // zero.
  std::fill_n(polygons->flags, polygons->npolys, 1);
  return polygons;
}

}  // namespace

// On false the mesh has not been initialized and must not be queried.
bool BakeMesh(const FloorPlan& plan, dtNavMesh& mesh) {
  if (plan.floors.empty()) return false;
  const RecastPtr<rcPolyMesh> polygons = MakePolygons(plan);
  if (!polygons || polygons->npolys == 0) return false;

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.cs = polygons->cs;
  params.ch = polygons->ch;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);

  unsigned char* data = nullptr;
  int size = 0;
  CheckBake(dtCreateNavMeshData(&params, &data, &size));
  // DT_TILE_FREE_DATA makes the mesh the owner of data, which it frees with itself.
  CheckBake(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
  return true;
}

}  // namespace qb
