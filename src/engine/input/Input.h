#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Singleton.h"

namespace qb {

enum class TouchPhase { Down, Move, Up };

// One finger on the screen. Positions are screen points, counted from the bottom left.
struct Touch {
  int finger = 0;
  Vec2 position{0};
  // How far it moved since the last frame.
  Vec2 delta{0};
  // Move for every frame between the first and the last, even one in which it rests.
  TouchPhase phase = TouchPhase::Down;
};

// What the player does in this frame. The platform posts events whenever they come, and Step hands
// them to the game. A finger lands and lifts in different frames, however quick the tap was.
class Input : public Singleton<Input> {
 public:
  // Stands for the backspace key in typed text, as '\n' does for enter.
  static constexpr char kBackspace = '\b';

  void PostTouch(TouchPhase phase, int finger, Vec2 position);
  // Positive notches turn away from the player, and spread the pinch.
  void PostWheel(float notches) { _posted.wheel += notches; }
  void PostBack() { ++_postedBacks; }
  void PostText(std::string_view utf8) { _posted.text += utf8; }

  // Begins a frame.
  void Step();

  // In the order in which they landed. A finger still counts in the frame in which it lifts.
  std::span<const Touch> Touches() const { return _touches; }
  int TouchCount() const { return static_cast<int>(_touches.size()); }
  // Where the last touch event happened.
  Vec2 PointerPosition() const { return _pointerPosition; }
  // By how many screen pixels exactly two fingers, or the wheel, spread the pinch in this frame.
  float Pinch() const;
  float Wheel() const { return _current.wheel; }
  // Keeps this frame's wheel from pinching, when a list has scrolled by it.
  void ConsumeWheel() { _current.wheel = 0; }
  bool IsBackPressed() const { return _isBackPressed; }
  const std::string& TypedText() const { return _current.text; }

  // Set while a text field has the focus, so that the platform can bring up its keyboard.
  bool wantsText = false;
  // While it has a handler, the back key goes there and the game does not see it.
  Event<> backCapture;

 private:
  struct Gathered {
    float wheel = 0;
    std::string text;
  };

  // False when the event has to wait for the next frame.
  bool Apply(const Touch& event);

  std::deque<Touch> _postedTouches;
  int _postedBacks = 0;
  Gathered _posted;

  std::vector<Touch> _touches;
  Vec2 _pointerPosition{0};
  bool _isBackPressed = false;
  Gathered _current;
};

}  // namespace qb
