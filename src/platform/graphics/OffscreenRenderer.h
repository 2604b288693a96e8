#pragma once

#include "engine/render/Screen.h"
#include "platform/graphics/SdlRenderer.h"

namespace qb {

// A window that exists only in memory and needs no display.
class OffscreenWindow {
 public:
  explicit OffscreenWindow(Vec2 size);
  OffscreenWindow(const OffscreenWindow&) = delete;
  OffscreenWindow& operator=(const OffscreenWindow&) = delete;
  ~OffscreenWindow();

  SDL_Window* Window() const { return _window; }

 private:
  SDL_Window* _window = nullptr;
};

// Draws the same pixels as the game's window would, for screenshots, tests and benchmarks.
class OffscreenRenderer : public OffscreenWindow, public SdlRenderer {
 public:
  explicit OffscreenRenderer(Vec2 size = kScreenSize)
      : OffscreenWindow(size), SdlRenderer(Window(), false) {}
};

}  // namespace qb
