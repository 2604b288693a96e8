/*
 * Sends a tap either to the interface, where it is left alone, or to the clickable object on the
 * floor beneath it.
 */
#include "characters/InputHandler.h"

#include "characters/ClickableObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasSystem.h"

namespace qb {

void InputHandler::OnTouch(Vec2 point) {
  if (!IsUITouched(point)) CheckRaycastTarget2D(point);
}

bool InputHandler::IsUITouched(Vec2 point) {
  // Three hits can all be fixed layers and leave the floor free; a fourth means a real piece of
  // interface.
  return std::ssize(CanvasSystem::Instance()->HitTestAll(point)) > fixedUICount;
}

void InputHandler::CheckRaycastTarget2D(Vec2 point) {
  const Vec2 worldPoint = Camera::Main()->ScreenToWorld(point);
  for (const Collider* collider : Physics::Instance()->OverlapPoint(worldPoint)) {
    // Colliders with no clickable object at or above them are passed over, and the first that has
    // one ends the search.
    if (const auto* clickable = collider->GetNode().GetComponentInParent<ClickableObject>()) {
      return clickable->OnObjClicked();
    }
  }
}

void InputHandler::CheckRaycastTarget() {
  CheckRaycastTarget2D(Input::Instance()->PointerPosition());
}

}  // namespace qb
