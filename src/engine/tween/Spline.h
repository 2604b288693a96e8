#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace qb {

// A Catmull-Rom curve through some points, walked by distance.
class Spline {
 public:
  // Needs at least one point.
  explicit Spline(const std::vector<Vec3>& points);

  // The point at a share of its length.
  Vec3 At(float share) const;

 private:
  std::vector<Vec3> _samples;
  // From the start to each sample.
  std::vector<float> _distances;
};

}  // namespace qb
