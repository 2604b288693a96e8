#pragma once

#include "engine/base/Math.h"

namespace qb {

// The screen as the game sees it, whatever the window's size: a screen point runs from (0, 0) at
// the bottom left to this size at the top right.
inline constexpr Vec2 kScreenSize{750, 1334};

// The pixels of a window that show the screen: as large as fits, in the middle.
inline Rect FitScreen(Vec2 windowSize) {
  const Vec2 scale = windowSize / kScreenSize;
  const Vec2 size = glm::max(glm::round(kScreenSize * glm::min(scale.x, scale.y)), Vec2(1));
  const Vec2 corner = glm::floor((windowSize - size) * 0.5f);
  return {corner, corner + size};
}

}  // namespace qb
