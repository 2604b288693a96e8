#pragma once

#include "engine/base/Math.h"

namespace qb {

// What one finger did.
struct PointerEvent {
  int finger = 0;
  // In screen points, from the bottom left.
  Vec2 position{0};
  Vec2 pressPosition{0};
  // Since the last event; for the first of a drag, since the press.
  Vec2 delta{0};
};

// For components that answer to presses. A press goes to the nearest node with such a component at
// or above the canvas item that the finger met.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // Also when a drag handler on another node takes the finger over.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // After OnPointerUp, when the finger lifts on the node that it pressed.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

// The same for drags, which begin once the finger has moved a few points.
class DragHandler {
 public:
  virtual ~DragHandler() = default;

  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace qb
