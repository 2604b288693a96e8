/*
 * Starts SDL's offscreen video driver and opens an OpenGL window on it, with one FatalError for
 * the failure of either.
 */
#include "platform/graphics/OffscreenRenderer.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/Errors.h"

namespace qb {

OffscreenWindow::OffscreenWindow(Vec2 size) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_VideoInit("offscreen") == 0) {
    _window = SDL_CreateWindow("Quillbox", 0, 0, static_cast<int>(size.x), static_cast<int>(size.y),
                               SDL_WINDOW_OPENGL);
  }
  // Still null when the driver did not start, so this check covers both cases.
  if (!_window) {
    const std::string cause = SDL_GetError();
    SDL_VideoQuit();
    throw FatalError(fmt::format("cannot draw off screen: {}", cause));
  }
}

OffscreenWindow::~OffscreenWindow() {
  SDL_DestroyWindow(_window);
  SDL_VideoQuit();
}

}  // namespace qb
