/*
 * Follows each finger from touch-down to lift in a grip of its own. The press picks two targets
 * from the item hit, one for presses and one for drags, and they may be different nodes. Movement
 * past the threshold turns the grip into a drag, which rules out a click. The lift ends whatever
 * is still going on and drops the grip.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasSystem.h"

namespace qb {
namespace {

// In screen points.
constexpr float kDragThreshold = 10;

template <class Handler>
Handler* AsLive(Component& component) {
  return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Node* NearestWith(Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (AsLive<Handler>(*component)) return node;
    }
  }
  return nullptr;
}

template <class Handler>
void Notify(Node* node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  // Counts by index and reads the size anew each round, because a hook may add components to the
  // node.
  for (size_t i = 0; node && i < node->Components().size(); ++i) {
    if (Handler* handler = AsLive<Handler>(*node->Components()[i])) (handler->*hook)(event);
  }
}

}  // namespace

Node* PointerRouter::PressTarget(Node* hit) { return NearestWith<PointerHandler>(hit); }

void PointerRouter::Route(const Touch& touch) {
  Grip& grip = _grips[touch.finger];
  if (touch.phase == TouchPhase::Down) grip.pressPosition = touch.position;
  const PointerEvent event{touch.finger, touch.position, grip.pressPosition, touch.delta};

  if (touch.phase == TouchPhase::Down) Press(grip, event);
  // One touch can both move and lift. Moving first lets it still become a drag instead of a click.
  if (touch.delta != Vec2(0)) Move(grip, event);
  if (touch.phase == TouchPhase::Up) {
    Release(grip, event);
    _grips.erase(touch.finger);
  }
}

void PointerRouter::Press(Grip& grip, const PointerEvent& event) {
  Node* hit = CanvasSystem::Instance()->HitTest(event.position);
  grip.pressed = PressTarget(hit);
  grip.dragged = NearestWith<DragHandler>(hit);
  Notify(grip.pressed, &PointerHandler::OnPointerDown, event);
}

void PointerRouter::Move(Grip& grip, PointerEvent event) {
  if (!grip.dragged) return;
  if (!grip.isDragging) {
    event.delta = event.position - event.pressPosition;
    // Pressed at (100, 100) and now at (106, 108), the finger is exactly 10 away, and the drag
    // begins with a delta of (6, 8).
    if (glm::length(event.delta) < kDragThreshold) return;

    grip.isDragging = true;
    // Clearing the pressed node keeps Release from sending it a second OnPointerUp. A node that
    // takes both keeps its press until the lift.
    if (grip.pressed.Get() != grip.dragged.Get()) {
      Notify(std::exchange(grip.pressed, nullptr), &PointerHandler::OnPointerUp, event);
    }
    Notify(grip.dragged, &DragHandler::OnBeginDrag, event);
  }
  Notify(grip.dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(const Grip& grip, const PointerEvent& event) {
  // Worked out before OnPointerUp, whose handlers may move or hide what lies under the finger.
  const bool isClick =
      !grip.isDragging &&
      PressTarget(CanvasSystem::Instance()->HitTest(event.position)) == grip.pressed.Get();
  Notify(grip.pressed, &PointerHandler::OnPointerUp, event);
  if (isClick) Notify(grip.pressed, &PointerHandler::OnPointerClick, event);
  if (grip.isDragging) Notify(grip.dragged, &DragHandler::OnEndDrag, event);
}

}  // namespace qb
