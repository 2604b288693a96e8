#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "tools/drive/Driver.h"

namespace qb {

// The bot's one finger. It taps and swipes, or holds the joystick and steers the cat along a route.
class Thumb {
 public:
  // A part of the screen that no button of the HUD covers.
  static constexpr Vec2 kJoystickCentre{375, 900};

  explicit Thumb(Driver& driver) : _driver(driver) {}

  // These two let go of the joystick first, and take some frames.
  void Tap(Vec2 point);
  void Swipe(Vec2 from, Vec2 to);
  bool IsBusy() const { return !_strokes.empty(); }

  void WalkTo(Vec2 place);
  // Until it has come as near as the floor allows.
  bool IsWalking() const { return !_route.empty(); }
  void Stop();

  // Posts the touch of the next frame.
  void Move();

 private:
  struct Stroke {
    TouchPhase phase;
    Vec2 point;
  };

  void Steer();
  void PlanRoute();

  Driver& _driver;
  std::deque<Stroke> _strokes;
  bool _holdsJoystick = false;
  Vec2 _place{0};
  // The corners still ahead, the next one last.
  std::vector<Vec2> _route;
  Vec2 _lastPosition{0};
  int _framesOnRoute = 0;
  int _framesStuck = 0;
};

}  // namespace qb
