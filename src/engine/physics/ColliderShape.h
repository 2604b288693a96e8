#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace qb {

// The convex hull of some points, grown by a radius.
struct ColliderShape {
  bool Overlaps(const ColliderShape& other) const;
  // The point of the hull that is nearest to another, which is that point itself when it is inside.
  Vec2 NearestOnHull(Vec2 point) const;

  std::vector<Vec2> points;
  float radius = 0;
  Rect bounds;
};

}  // namespace qb
