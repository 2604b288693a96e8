/*
 * Gathers events between frames and lets Step turn them into the state of one frame. Touches wait
 * in a queue, back presses are counted and spent one per frame, and wheel and text are summed and
 * then handed over whole.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace qb {
namespace {

constexpr float kPinchPerNotch = 50;

}  // namespace

void Input::PostTouch(TouchPhase phase, int finger, Vec2 position) {
  _postedTouches.push_back({.finger = finger, .position = position, .phase = phase});
}

void Input::Step() {
  std::erase_if(_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Up; });
  for (Touch& touch : _touches) {
    touch.phase = TouchPhase::Move;
    touch.delta = Vec2(0);
  }
  // Stops at the first event that must wait and keeps all later ones behind it, even those of
  // other fingers, so their order holds.
  while (!_postedTouches.empty() && Apply(_postedTouches.front())) {
    _pointerPosition = _postedTouches.front().position;
    _postedTouches.pop_front();
  }

  _isBackPressed = _postedBacks > 0;
  if (_isBackPressed) --_postedBacks;
  if (_isBackPressed && !backCapture.IsEmpty()) {
    _isBackPressed = false;
    backCapture.Raise();
  }
  _current = std::exchange(_posted, {});
}

bool Input::Apply(const Touch& event) {
  const auto touch = std::find_if(_touches.begin(), _touches.end(),
                                  [&](const Touch& other) { return other.finger == event.finger; });
  // A move or lift of a finger that is not down is used up without effect; returning false would
  // block the queue for good.
  if (touch == _touches.end()) {
    if (event.phase == TouchPhase::Down) _touches.push_back(event);
    return true;
  }
  // Only a finger that landed in an earlier frame and has not lifted in this one is in Move, so a
  // tap's lift waits for the next Step.
  if (touch->phase != TouchPhase::Move) return false;

  touch->delta += event.position - touch->position;
  touch->position = event.position;
  if (event.phase == TouchPhase::Up) touch->phase = TouchPhase::Up;
  return true;
}

float Input::Pinch() const {
  const float byWheel = _current.wheel * kPinchPerNotch;
  if (_touches.size() != 2) return byWheel;

  const Vec2 span = _touches[0].position - _touches[1].position;
  // Takes each finger's movement back, which gives the span at the start of the frame.
  const Vec2 spanBefore = span - _touches[0].delta + _touches[1].delta;
  return byWheel + glm::length(span) - glm::length(spanBefore);
}

}  // namespace qb
