/*
 * Reads and writes image files through SDL_image, by way of surfaces that free themselves and
 * share the byte order RGBA32.
 */
#include "platform/graphics/Png.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>

#include "engine/base/Errors.h"

namespace qb {
namespace {

using OwnedSurface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

}  // namespace

Bitmap LoadPng(const std::string& path) {
  const OwnedSurface file(IMG_Load(path.c_str()));
  // A file that fails to load passes null on, so one check below covers both steps.
  const OwnedSurface rgba(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0)
                               : nullptr);
  if (!rgba) throw FatalError(fmt::format("cannot read {}: {}", path, SDL_GetError()));

  Bitmap bitmap(rgba->w, rgba->h);
  // Rows of a surface may be padded, so the copy takes a pitch for each side.
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.Pitch());
  return bitmap;
}

// The surface borrows the bitmap's pixels and does not free them.
void SavePng(const Bitmap& bitmap, const std::string& path) {
  // SDL only reads the pixels, but has no surface over constant ones.
  const OwnedSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32, bitmap.Pitch(),
      SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw FatalError(fmt::format("cannot write {}: {}", path, SDL_GetError()));
  }
}

}  // namespace qb
