/*
 * Passes screen saver requests and addresses to SDL; a failure to open one is only logged.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/Log.h"

namespace qb {

void DesktopDevice::KeepScreenAwake(bool isAwake) {
  isAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

// The base method is not called, so OpenedUrls() does not record the address.
void DesktopDevice::LaunchUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning(fmt::format("cannot open an address: {}", SDL_GetError()));
  }
}

}  // namespace qb
