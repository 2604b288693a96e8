#pragma once

class dtNavMesh;

namespace qb {

struct FloorPlan;

// Has Recast turn a floor plan into polygons, and hands them to a fresh Detour mesh. Answers
// whether anything is walkable. Safe on any thread.
bool BakeMesh(const FloorPlan& plan, dtNavMesh& mesh);

}  // namespace qb
