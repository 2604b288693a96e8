#include "tools/bot/Thumb.h"

#include <algorithm>

namespace qb {
namespace {

constexpr float kJoystickReach = 60;
// More than the cat walks in a frame at its fastest.
constexpr float kCornerRadius = 0.17f;
// The floor changes, and the cat slides along edges.
constexpr int kFramesBetweenRoutes = 45;
constexpr int kStuckFrames = 20;
constexpr int kSwipeFrames = 12;

}  // namespace

void Thumb::Tap(Vec2 point) {
  Stop();
  _strokes.insert(_strokes.end(), {{TouchPhase::Down, point}, {TouchPhase::Up, point}});
}

// It rests before it lifts, so that the list does not glide on.
void Thumb::Swipe(Vec2 from, Vec2 to) {
  Stop();
  _strokes.push_back({TouchPhase::Down, from});
  for (int frame = 1; frame <= 2 * kSwipeFrames; ++frame) {
    const float share = std::min(static_cast<float>(frame) / kSwipeFrames, 1.0f);
    _strokes.push_back({TouchPhase::Move, glm::mix(from, to, share)});
  }
  _strokes.push_back({TouchPhase::Up, to});
}

void Thumb::WalkTo(Vec2 place) {
  _place = place;
  PlanRoute();
}

void Thumb::PlanRoute() {
  _route = _driver.Route(_place);
  std::ranges::reverse(_route);
  _framesOnRoute = 0;
}

void Thumb::Stop() {
  _route.clear();
  if (std::exchange(_holdsJoystick, false)) _strokes.push_back({TouchPhase::Up, kJoystickCentre});
}

void Thumb::Move() {
  if (!IsBusy() && IsWalking()) Steer();
  if (!IsBusy()) return;
  _driver.Touch(_strokes.front().phase, _strokes.front().point);
  _strokes.pop_front();
}

void Thumb::Steer() {
  const Vec2 position = GameState::PlayerPosition();
  if (++_framesOnRoute > kFramesBetweenRoutes) PlanRoute();
  while (IsWalking() && glm::distance(position, _route.back()) < kCornerRadius) _route.pop_back();
  if (!IsWalking()) return Stop();

  // A finger that landed on something that covered the joystick has to land again.
  _framesStuck = position == std::exchange(_lastPosition, position) ? _framesStuck + 1 : 0;
  if (_holdsJoystick && _framesStuck > kStuckFrames) {
    _framesStuck = 0;
    _holdsJoystick = false;
    return _strokes.push_back({TouchPhase::Up, kJoystickCentre});
  }
  if (!std::exchange(_holdsJoystick, true))
    return _strokes.push_back({TouchPhase::Down, kJoystickCentre});

  const Vec2 way = NormalizeOrZero(_route.back() - position);
  _strokes.push_back({TouchPhase::Move, kJoystickCentre + kJoystickReach * Vec2(way.x, -way.y)});
}

}  // namespace qb
