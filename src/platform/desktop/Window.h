#pragma once

#include "engine/base/Math.h"

struct SDL_Window;

namespace qb {

struct Sprite;

// The game's window, and with it SDL's video: portrait, as tall as the display comfortably allows,
// and resizable.
class Window {
 public:
  // Throws FatalError when there is no display.
  Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  SDL_Window* Handle() const { return _window; }
  // In the units of mouse events, which on a dense display are larger than pixels.
  Vec2 Size() const;
  bool IsMinimised() const;
  // It has the keyboard, or the mouse is over it.
  bool IsAttended() const;
  void SetIcon(const Sprite& icon);

 private:
  SDL_Window* _window = nullptr;
};

}  // namespace qb
