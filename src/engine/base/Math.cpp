/*
 * Geometry for points, rectangles and affine maps, with degenerate input handled where a division
 * by zero would threaten.
 */
#include "engine/base/Math.h"

#include <cmath>

namespace qb {

// Goes round the rectangle, so neighbours in the array share an edge.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

// Needs at least one point, since the first one seeds the bounds.
Rect BoundsOf(const std::vector<Vec2>& points) {
  Rect bounds{points.front(), points.front()};
  for (const Vec2 point : points)
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  // A map that flattens the plane has no inverse; the result sends everything to zero.
  if (std::abs(determinant) < 1e-20f) return {Vec2(0), Vec2(0), Vec2(0)};

  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  // Uses the inverted axes set above. Scaling by 2 with origin (10, 0) gives axes of 0.5 and
  // origin (-5, 0).
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 center = Point(rect.Center());
  const Vec2 half = rect.Size() * 0.5f;
  // Absolute values give the farthest corner on each axis without mapping all four. A 4 by 2
  // rectangle after a quarter turn reaches (1, 2), so it is 2 by 4.
  const Vec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
  return {center - reach, center + reach};
}

Vec2 NormalizeOrZero(Vec2 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec2(0);
}

Vec2 MoveTowards(Vec2 from, Vec2 target, float maxDistance) {
  const float distance = glm::distance(from, target);
  // Returning the target when it is within reach prevents overshooting, and division by zero when
  // both points coincide.
  return distance <= maxDistance ? target : from + (target - from) * (maxDistance / distance);
}

}  // namespace qb
