/*
 * Starts SDL's video and opens the game's window on it, sized from the display. The hints come
 * before the video starts, because SDL reads the one for the driver at that moment. The
 * constructor either leaves video and window open for the destructor to close, or throws
 * FatalError with neither left.
 */
#include "platform/desktop/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>

#include "engine/base/Errors.h"
#include "engine/base/PixelFile.h"
#include "engine/render/AtlasPage.h"
#include "engine/render/Screen.h"

namespace qb {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr Vec2 kSmallestWindow = kScreenSize * 0.25f;

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Left to itself, SDL settles for a driver that shows nothing when it finds no display.
void StartVideo() {
  if (!IsSet("SDL_VIDEODRIVER")) {
    const bool hasX11 = IsSet("DISPLAY");
    const bool hasWayland = IsSet("WAYLAND_DISPLAY");
    if (!hasX11 && !hasWayland) {
      throw FatalError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    // An ordinary hint loses to an environment variable even when that is empty, which IsSet
    // counts as unset.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, hasWayland ? "wayland,x11" : "x11",
                            SDL_HINT_OVERRIDE);
  }
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // With either of these two on, one touch or click could arrive both as a finger and as a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw FatalError(fmt::format("no display: {}", SDL_GetError()));
  }
}

glm::ivec2 FirstSize() {
  SDL_Rect display{};
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kScreenSize * 0.5f;
  // A usable area of 1000 by 1000 gives FitScreen 920 by 920 to work with.
  return FitScreen(Vec2(display.w, display.h) * kShareOfDisplay).Size();
}

}  // namespace

Window::Window() {
  StartVideo();
  const glm::ivec2 size = FirstSize();
  _window =
      SDL_CreateWindow("Quillbox", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_window) {
    // Read before the shutdown can change it. The destructor does not run after a throw here, so
    // the video is closed by hand.
    const std::string cause = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw FatalError("cannot open a window: " + cause);
  }
  const glm::ivec2 smallest = kSmallestWindow;
  SDL_SetWindowMinimumSize(_window, smallest.x, smallest.y);
}

Window::~Window() {
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::Size() const {
  glm::ivec2 size{};
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return size;
}

void Window::SetIcon(const Sprite& icon) {
  Bitmap page = LoadPixelFile(icon.page->Path());
  const glm::ivec2 corner = icon.texels.min;
  const glm::ivec2 size = icon.texels.Size();
  // Points into the page's own pixels, so the page must live until the surface is freed; its pitch
  // steps over the rest of each row.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      &page.At(corner.x, corner.y), size.x, size.y, 32, page.Pitch(), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_window, surface);
  SDL_FreeSurface(surface);
}

bool Window::IsAttended() const {
  return SDL_GetWindowFlags(_window) & (SDL_WINDOW_INPUT_FOCUS | SDL_WINDOW_MOUSE_FOCUS);
}

bool Window::IsMinimised() const {
  return SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

}  // namespace qb
