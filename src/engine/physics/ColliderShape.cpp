/*
 * Answers both questions about a shape with one Box2D distance query between bare hulls, whose
 * points are already in a common space; the radii are added afterwards. Each hull needs at least
 * one point.
 */
#include "engine/physics/ColliderShape.h"

#include <box2d/b2_distance.h>

#include <span>

namespace qb {
namespace {

b2DistanceOutput MeasureHulls(std::span<const Vec2> a, std::span<const Vec2> b) {
  static_assert(sizeof(b2Vec2) == sizeof(Vec2));
  b2DistanceInput input;
  input.proxyA.Set(reinterpret_cast<const b2Vec2*>(a.data()), static_cast<int>(a.size()), 0);
  input.proxyB.Set(reinterpret_cast<const b2Vec2*>(b.data()), static_cast<int>(b.size()), 0);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = false;

  // A zeroed cache makes b2Distance start afresh.
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output;
}

}  // namespace

bool ColliderShape::Overlaps(const ColliderShape& other) const {
  constexpr float kTouching = 1e-4f;
  // Single points 1 apart with radii of 0.5 overlap, as 1 is below 1.0001.
  return MeasureHulls(points, other.points).distance < radius + other.radius + kTouching;
}

Vec2 ColliderShape::NearestOnHull(Vec2 point) const {
  const b2Vec2 nearest = MeasureHulls(points, {&point, 1}).pointA;
  return {nearest.x, nearest.y};
}

}  // namespace qb
