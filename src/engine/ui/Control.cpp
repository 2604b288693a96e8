/*
 * Shrinks a node under a press and springs it back. Pointer events only set a target scale; a
 * single routine moves the press scale towards it frame by frame and takes up a new target on its
 * way.
 */
#include "engine/ui/Control.h"

#include <cmath>

#include "engine/scene/Fields.h"

namespace qb {
namespace {

constexpr float kPressedScale = 0.92f;
// Per frame.
constexpr float kSpringStiffness = 0.35f;
constexpr float kSpringDamping = 0.68f;
constexpr float kSpringRest = 0.001f;

}  // namespace

void Control::ReadFields(Fields& fields) {
  fields.Read("interactable", interactable);
  fields.Read("bounce", bounce);
}

void Control::OnDisable() {
  _spring.Stop();
  _targetScale = 1;
  ApplyPressScale(1);
}

// Sinking does not pull the control from under the finger.
bool Control::Blocks(Vec2 point) const {
  // At 0.92, a finger 46 from the node's origin reads as 50 in the shrunken space; the factor
  // makes it 46 again.
  return GetNode().LocalRect().Contains(point * _pressScale);
}

void Control::OnPointerDown(const PointerEvent&) {
  if (interactable && bounce) SpringTo(kPressedScale);
}

void Control::OnPointerUp(const PointerEvent&) { SpringTo(1); }

void Control::SpringTo(float scale) {
  if (std::exchange(_targetScale, scale) == scale || _spring.IsRunning()) return;
  _spring = StartRoutine(Spring());
}

Routine Control::Spring() {
  float speed = 0;
  while (std::abs(speed) + std::abs(_targetScale - _pressScale) > kSpringRest) {
    speed = (speed + (_targetScale - _pressScale) * kSpringStiffness) * kSpringDamping;
    ApplyPressScale(_pressScale + speed);
    co_await NextFrame{};
  }
  // Lands on the target exactly, because ApplyPressScale takes a new rest scale only when the
  // press scale equals 1.
  ApplyPressScale(_targetScale);
}

void Control::ApplyPressScale(float scale) {
  if (_pressScale == 1) _restScale = GetNode().LocalScale();
  _pressScale = scale;
  GetNode().SetLocalScale(_restScale * scale);
}

}  // namespace qb
