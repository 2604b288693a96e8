/*
 * Turns SDL events into the game's touches, text, wheel and back input. Pump drains the queue
 * through Handle, which sends both fingers and the left mouse button to Touch. Touch converts
 * window points to screen points and keeps each pressed finger in _fingers, from its Down to its
 * Up or until LiftAllFingers.
 */
#include "platform/desktop/EventPump.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

#include "engine/render/Screen.h"
#include "platform/desktop/Window.h"

namespace qb {
namespace {

// Lets the mouse share the _fingers map with real touches under a key of its own.
constexpr std::int64_t kMouseId = std::numeric_limits<std::int64_t>::min();

Vec2 ToScreenPoint(Vec2 windowPoint, Vec2 windowSize) {
  const Rect picture = FitScreen(windowSize);
  // The share runs from 0 to 1 across the picture and leaves that range outside it. Window y grows
  // downwards and screen y upwards, hence the flip: a quarter of the way down becomes 0.75 of the
  // height.
  const Vec2 share = (windowPoint - picture.min) / picture.Size();
  return Vec2(share.x, 1 - share.y) * kScreenSize;
}

TouchPhase PhaseOf(std::uint32_t eventType) {
  if (eventType == SDL_FINGERDOWN || eventType == SDL_MOUSEBUTTONDOWN) return TouchPhase::Down;
  if (eventType == SDL_FINGERUP || eventType == SDL_MOUSEBUTTONUP) return TouchPhase::Up;
  return TouchPhase::Move;
}

}  // namespace

void EventPump::Pump(Input& input) {
  // Calls SDL only when the wish and the current state differ.
  if (input.wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) {
    input.wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, input);
}

void EventPump::Wait(double seconds) {
  // With no event to fill, SDL leaves what arrived in the queue for the next Pump. 0.5 seconds
  // become 500 ms.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
}

void EventPump::LiftAllFingers(Input& input) {
  // The map is emptied as well, so the real Up that may follow finds no finger and is not posted
  // twice.
  for (const auto& [id, finger] : std::exchange(_fingers, {})) {
    input.PostTouch(TouchPhase::Up, finger.number, finger.position);
  }
}

void EventPump::Handle(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_QUIT: _wasClosed = true; return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // A touchpad reports its fingers too, but they move the mouse.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
      // SDL reports fingers as shares of the window, from 0 to 1, but the mouse in window units,
      // so only fingers are scaled.
      return Touch(PhaseOf(event.type), event.tfinger.fingerId,
                   Vec2(event.tfinger.x, event.tfinger.y) * _window.Size(), input);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Touch(PhaseOf(event.type), kMouseId, {event.button.x, event.button.y}, input);
    case SDL_MOUSEMOTION:
      return Touch(TouchPhase::Move, kMouseId, {event.motion.x, event.motion.y}, input);
    case SDL_MOUSEWHEEL: return input.PostWheel(event.wheel.preciseY);
    case SDL_TEXTINPUT: return input.PostText(event.text.text);
    case SDL_KEYDOWN: return HandleKey(event, input);
    default: return;
  }
}

void EventPump::HandleKey(const SDL_Event& event, Input& input) {
  const SDL_Keycode key = event.key.keysym.sym;
  // Holding the key down goes back just once, whereas a held backspace goes on deleting.
  if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.key.repeat) input.PostBack();
  if (key == SDLK_BACKSPACE) input.PostText({&Input::kBackspace, 1});
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input.PostText("\n");
}

void EventPump::Touch(TouchPhase phase, std::int64_t id, Vec2 windowPoint, Input& input) {
  const Vec2 position = ToScreenPoint(windowPoint, _window.Size());
  if (phase == TouchPhase::Down) {
    // A press beside the picture starts no touch, but a finger that went down on it is followed
    // even when it leaves. A second Down for an id already held is ignored.
    const bool isOnPicture = Rect{Vec2(0), kScreenSize}.Contains(position);
    if (!isOnPicture || !_fingers.emplace(id, Finger{FreeFingerNumber()}).second) return;
  }
  const auto finger = _fingers.find(id);
  if (finger == _fingers.end()) {
    // A hovering mouse tells the wheel which list to scroll.
    if (phase == TouchPhase::Move) input.PostTouch(phase, FreeFingerNumber(), position);
    return;
  }

  // Remembered so that LiftAllFingers can lift the finger where it last was.
  finger->second.position = position;
  input.PostTouch(phase, finger->second.number, position);
  if (phase == TouchPhase::Up) _fingers.erase(finger);
}

// Finds the lowest number not in use: with 0 and 2 held, the next finger gets 1.
int EventPump::FreeFingerNumber() const {
  for (int number = 0;; ++number) {
    const auto hasIt = [&](const auto& entry) { return entry.second.number == number; };
    if (std::none_of(_fingers.begin(), _fingers.end(), hasIt)) return number;
  }
}

}  // namespace qb
