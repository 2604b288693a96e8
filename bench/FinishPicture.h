#pragma once

#include <SDL.h>

#include "platform/graphics/OffscreenRenderer.h"

namespace qb {

// Drawing goes on behind the caller's back; reading one pixel waits until it is done.
inline void FinishPicture(const OffscreenRenderer& renderer) {
  const SDL_Rect corner{0, 0, 1, 1};
  Pixel pixel;
  SDL_RenderReadPixels(SDL_GetRenderer(renderer.Window()), &corner, SDL_PIXELFORMAT_RGBA32, &pixel,
                       sizeof(pixel));
}

}  // namespace qb
