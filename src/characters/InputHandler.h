#pragma once

#include "engine/base/Math.h"

namespace qb {

// Decides what a tap has hit. Points are on the screen.
class InputHandler {
 public:
  // The full-screen layers that may lie under any finger without its touching the interface.
  static constexpr int fixedUICount = 3;

  static void OnTouch(Vec2 point);
  static bool IsUITouched(Vec2 point);
  // Clicks the first clickable object there.
  static void CheckRaycastTarget2D(Vec2 point);
  // The same, where the pointer is.
  static void CheckRaycastTarget();
};

}  // namespace qb
