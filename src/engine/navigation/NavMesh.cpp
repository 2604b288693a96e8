#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <cfloat>

#include "engine/navigation/MeshBaker.h"

namespace qb {
namespace {

constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 64;
constexpr int kSearchNodes = 2048;

// Detour's ground is its x and z.
Vec3 ToDetour(Vec2 world) {
  static const Affine kWorldToFloor = kFloorProjection.Inverse();
  const Vec2 floor = kWorldToFloor.Point(world);
  return {floor.x, 0, floor.y};
}

// Answers the point that was asked about if that is what came back, free of rounding errors.
Vec2 FromDetour(Vec3 point, Vec2 asked) {
  constexpr float kRounding = 1e-4f;
  const Vec2 world = kFloorProjection.Point({point.x, point.z});
  return glm::distance(world, asked) < kRounding ? asked : world;
}

const dtQueryFilter& AnyPolygon() {
  static const dtQueryFilter filter;
  return filter;
}

}  // namespace

void NavMesh::Free::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

void NavMesh::Free::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

std::unique_ptr<NavMesh> NavMesh::Build(const FloorPlan& plan) {
  auto built = std::make_unique<NavMesh>();
  built->_mesh.reset(dtAllocNavMesh());
  if (!BakeMesh(plan, *built->_mesh)) return nullptr;

  built->_query.reset(dtAllocNavMeshQuery());
  built->_query->init(built->_mesh.get(), kSearchNodes);
  return built;
}

NavMesh::Place NavMesh::Nearest(Vec2 point) const {
  const Vec3 center = ToDetour(point);
  // The search is for whatever touches a box, so only a find within reach is sure to be the
  // nearest.
  Place place;
  for (const float reach : {0.5f, 4.0f, 1000.0f}) {
    const Vec3 extents{reach};
    Vec3 nearest{0};
    _query->findNearestPoly(&center.x, &extents.x, &AnyPolygon(), &place.polygon, &nearest.x);
    place.point = FromDetour(nearest, point);
    if (place && glm::distance(center, nearest) <= reach) break;
  }
  return place;
}

NavMesh::Place NavMesh::Slide(const Place& from, Vec2 to) const {
  const Vec3 start = ToDetour(from.point);
  const Vec3 end = ToDetour(to);
  Vec3 reached{0};
  std::array<dtPolyRef, 32> visited;
  int count = 0;
  _query->moveAlongSurface(from.polygon, &start.x, &end.x, &AnyPolygon(), &reached.x,
                           visited.data(), &count, visited.size());
  if (count == 0) return from;
  return {visited[static_cast<size_t>(count - 1)], FromDetour(reached, to)};
}

bool NavMesh::IsInSight(Vec2 from, Vec2 to) const {
  // Corners lie on the very edge of the mesh, so the ray is cut a little short at both ends.
  constexpr float kInset = 0.02f;
  const Vec2 inset = NormalizeOrZero(to - from) * kInset;
  const Place origin = Nearest(from + inset);
  if (origin.point != from + inset) return false;

  const Vec3 start = ToDetour(origin.point);
  const Vec3 end = ToDetour(to - inset);
  dtRaycastHit hit{};
  _query->raycast(origin.polygon, &start.x, &end.x, &AnyPolygon(), 0, &hit);
  return hit.t == FLT_MAX;
}

std::vector<Vec2> NavMesh::FindPath(Vec2 from, Vec2 to) const {
  const Place first = Nearest(from);
  const Place last = Nearest(to);
  const Vec3 start = ToDetour(first.point);
  const Vec3 end = ToDetour(last.point);

  std::array<dtPolyRef, kMaxPathPolygons> polygons;
  int polygonCount = 0;
  _query->findPath(first.polygon, last.polygon, &start.x, &end.x, &AnyPolygon(), polygons.data(),
                   &polygonCount, kMaxPathPolygons);
  if (polygonCount == 0) return {};

  std::array<Vec3, kMaxCorners> points;
  int count = 0;
  _query->findStraightPath(&start.x, &end.x, polygons.data(), polygonCount, &points.front().x,
                           nullptr, nullptr, &count, kMaxCorners);

  // The search judges polygons by the middles of their edges and may go round a corner for nothing.
  std::vector<Vec2> corners{first.point};
  for (size_t i = 1; i < static_cast<size_t>(count); ++i) {
    const Vec2 corner = FromDetour(points[i], to);
    while (corners.size() > 1 && IsInSight(corners[corners.size() - 2], corner)) corners.pop_back();
    corners.push_back(corner);
  }
  return corners;
}

}  // namespace qb
