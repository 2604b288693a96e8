/*
 * Samples the curve once, in the constructor, into points and their running distances. At looks a
 * distance up in that table and mixes the two samples around it, so equal shares cover about equal
 * lengths however unevenly the points lie.
 */
#include "engine/tween/Spline.h"

#include <algorithm>

namespace qb {
namespace {

constexpr int kSamplesPerSpan = 10;

// The span from b to c.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  const Vec3 square = 2.0f * a - 5.0f * b + 4.0f * c - d;
  const Vec3 cube = 3.0f * (b - c) + d - a;
  return b + 0.5f * t * (c - a + t * (square + t * cube));
}

}  // namespace

Spline::Spline(const std::vector<Vec3>& points) : _samples{points.front()}, _distances{0} {
  const size_t last = points.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    // The first and last spans lack an outer neighbour, so their end point is used twice.
    const Vec3 before = points[i > 0 ? i - 1 : 0];
    const Vec3 after = points[std::min(i + 2, last)];
    for (int step = 1; step <= kSamplesPerSpan; ++step) {
      const float t = static_cast<float>(step) / kSamplesPerSpan;
      const Vec3 sample = CatmullRom(before, points[i], points[i + 1], after, t);
      _distances.push_back(_distances.back() + glm::distance(_samples.back(), sample));
      _samples.push_back(sample);
    }
  }
  _samples.back() = points.back();
}

Vec3 Spline::At(float share) const {
  const float distance = std::max(share, 0.0f) * _distances.back();
  const auto beyond = std::upper_bound(_distances.begin(), _distances.end(), distance);
  // A single point, a curve without length and a share of 1 or more all end here. Otherwise the
  // sample found lies strictly beyond the distance, so the division below is never by zero, even
  // where points coincide.
  if (beyond == _distances.end()) return _samples.back();

  const auto i = static_cast<size_t>(beyond - _distances.begin());
  const float part = (distance - _distances[i - 1]) / (_distances[i] - _distances[i - 1]);
  return glm::mix(_samples[i - 1], _samples[i], part);
}

}  // namespace qb
