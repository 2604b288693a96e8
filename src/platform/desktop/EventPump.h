#pragma once

#include <cstdint>
#include <map>

#include "engine/input/Input.h"

union SDL_Event;

namespace qb {

class Window;

// Turns the window's events into the game's input: touches as they are, the mouse as one more
// finger, its wheel as a pinch, and Escape as the back key.
class EventPump {
 public:
  explicit EventPump(const Window& window) : _window(window) {}

  // Hands over whatever has arrived.
  void Pump(Input& input);
  // Sleeps until there is something to pump, for at most that long.
  static void Wait(double seconds);
  // For a window that will not hear of their lifting.
  void LiftAllFingers(Input& input);

  bool WasClosed() const { return _wasClosed; }

 private:
  struct Finger {
    int number = 0;
    Vec2 position{0};
  };

  void Handle(const SDL_Event& event, Input& input);
  static void HandleKey(const SDL_Event& event, Input& input);
  void Touch(TouchPhase phase, std::int64_t id, Vec2 windowPoint, Input& input);
  int FreeFingerNumber() const;

  const Window& _window;
  // Those that are down, by the system's id.
  std::map<std::int64_t, Finger> _fingers;
  bool _wasClosed = false;
};

}  // namespace qb
