#pragma once

#include <array>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace qb {

// x runs right and y up. z is depth: the larger, the further back.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// Art and canvases are laid out at this many pixels to a world unit.
inline constexpr float kPixelsPerUnit = 100;

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
  // Empty when they don't overlap.
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  bool operator==(const Rect&) const = default;
};

// Anticlockwise from the bottom left.
std::array<Vec2, 4> CornersOf(const Rect& rect);
// The smallest upright rectangle around at least one point.
Rect BoundsOf(const std::vector<Vec2>& points);

// A map of the plane that keeps lines straight, given by where it takes the axes and the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  Vec2 Point(Vec2 point) const { return origin + Direction(point); }
  // This map after the other.
  Affine operator*(const Affine& other) const {
    return {Direction(other.xAxis), Direction(other.yAxis), Point(other.origin)};
  }
  // A map that squashes the plane flat has no inverse; it gives one that takes everything to zero.
  Affine Inverse() const;
  // The smallest upright rectangle around the mapped one.
  Rect Bounds(const Rect& rect) const;
  bool operator==(const Affine&) const = default;
};

// The isometric view: floor x runs up to the right, floor y up to the left, and a floor square is
// a 2:1 rhombus.
inline constexpr Affine kFloorProjection{{0.70710678f, 0.35355339f}, {-0.70710678f, 0.35355339f}};

// The direction of a vector; zero for one too short to have any.
Vec2 NormalizeOrZero(Vec2 vector);

// A step of at most maxDistance straight toward the target, never past it.
Vec2 MoveTowards(Vec2 from, Vec2 target, float maxDistance);

}  // namespace qb
