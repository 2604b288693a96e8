/*
 * Draws batches of premultiplied quads with SDL's renderer, inside the viewport that FitScreen
 * gives. BeginFrame directs a frame straight to the window at full resolution, or to the texture
 * _reduced below that; RestoreResolution then stretches that texture over the viewport, and quads
 * drawn after it are at full resolution. ReadPixels and Present are meant for the window, so a
 * reduced frame needs RestoreResolution before them. BeginFrame works out the viewport afresh,
 * which lets the window change size between frames.
 */
#include "platform/graphics/SdlRenderer.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/Errors.h"
#include "engine/base/PixelFile.h"
#include "engine/render/Screen.h"

namespace qb {
namespace {

constexpr Color kLetterboxColor{0.16f, 0.11f, 0.09f};

template <class T>
T* Made(T* object, std::string_view what) {
  if (!object) throw FatalError(fmt::format("cannot make {}: {}", what, SDL_GetError()));
  return object;
}

SDL_Renderer* OpenRenderer(SDL_Window* window, bool waitForDisplay) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // SDL reads this when a texture is made, so it is set before there are any; it smooths the
  // stretching of _reduced.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // SDL's software renderer cannot blend premultiplied colours.
  const Uint32 flags = SDL_RENDERER_ACCELERATED | (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
  return Made(SDL_CreateRenderer(window, -1, flags), "an OpenGL renderer");
}

SDL_BlendMode ToSdl(Blend blend) {
  if (blend == Blend::Replace) return SDL_BLENDMODE_NONE;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToSdl(const Rect& rect) {
  const glm::ivec2 corner(rect.min);
  const glm::ivec2 size(rect.Size());
  return {corner.x, corner.y, size.x, size.y};
}

// Fills replace what is there. The blend mode stays set afterwards, so DrawQuads sets its own
// before it draws without a texture.
void SetFillColor(SDL_Renderer* renderer, Color color) {
  const auto toByte = [](float share) { return static_cast<Uint8>(std::lround(share * 255)); };
  SDL_SetRenderDrawColor(renderer, toByte(color.r), toByte(color.g), toByte(color.b), 255);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

}  // namespace

class SdlRenderer::SdlTexture : public Texture {
 public:
  SdlTexture(SDL_Renderer* renderer, SDL_TextureAccess access, glm::ivec2 size)
      : size(size),
        _sdl(Made(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y),
                  "a texture"),
             SDL_DestroyTexture) {}

  SDL_Texture* Get() const { return _sdl.get(); }

  void Write(int x, int y, const Bitmap& bitmap) override {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(Get(), &area, bitmap.pixels.data(), bitmap.Pitch());
  }

  const glm::ivec2 size;

 private:
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> _sdl;
};

SdlRenderer::SdlRenderer(SDL_Window* window, bool waitForDisplay)
    : _sdl(OpenRenderer(window, waitForDisplay), SDL_DestroyRenderer) {}

// Defined here, where SdlTexture is complete. _reduced is declared after _sdl and so is destroyed
// before the renderer that made it.
SdlRenderer::~SdlRenderer() = default;

Bitmap SdlRenderer::LoadBitmap(const std::string& path) { return LoadPixelFile(path); }

std::unique_ptr<Texture> SdlRenderer::CreateTexture(const Bitmap& bitmap) {
  auto texture = std::make_unique<SdlTexture>(_sdl.get(), SDL_TEXTUREACCESS_STATIC,
                                              glm::ivec2(bitmap.width, bitmap.height));
  texture->Write(0, 0, bitmap);
  return texture;
}

Vec2 SdlRenderer::BeginFrame(Color background, float resolution) {
  glm::ivec2 output{0};
  SDL_GetRendererOutputSize(_sdl.get(), &output.x, &output.y);
  _windowSize = output;
  _viewport = FitScreen(_windowSize);
  if (resolution >= 1) {
    _reduced.reset();
    BeginWindow(background);
    return _viewport.Size();
  }

  // A viewport of 601 by 1000 at 0.5 gives 301 by 500. The texture is kept between reduced frames
  // until this size changes.
  const glm::ivec2 size(glm::ceil(_viewport.Size() * resolution));
  if (!_reduced || _reduced->size != size) {
    _reduced = std::make_unique<SdlTexture>(_sdl.get(), SDL_TEXTUREACCESS_TARGET, size);
  }
  SDL_SetRenderTarget(_sdl.get(), _reduced->Get());
  SetFillColor(_sdl.get(), background);
  SDL_RenderClear(_sdl.get());
  return size;
}

Vec2 SdlRenderer::RestoreResolution() {
  // No target means that the frame is on the window already, so a full-resolution frame or a
  // second call changes nothing.
  if (SDL_GetRenderTarget(_sdl.get())) {
    SDL_SetRenderTarget(_sdl.get(), nullptr);
    // The picture is about to cover the viewport, so this colour makes BeginWindow clear once and
    // skip the background.
    BeginWindow(kLetterboxColor);
    SDL_RenderCopy(_sdl.get(), _reduced->Get(), nullptr, nullptr);
  }
  return _viewport.Size();
}

void SdlRenderer::BeginWindow(Color background) {
  const SDL_Rect viewport = ToSdl(_viewport);
  SDL_RenderSetViewport(_sdl.get(), &viewport);
  // SDL_RenderClear ignores the viewport and paints the bars too. That will do when there are no
  // bars or they have this colour; otherwise the background is filled in separately.
  if (_viewport.Size() == _windowSize || background == kLetterboxColor) {
    SetFillColor(_sdl.get(), background);
    SDL_RenderClear(_sdl.get());
    return;
  }
  SetFillColor(_sdl.get(), kLetterboxColor);
  SDL_RenderClear(_sdl.get());
  SetFillColor(_sdl.get(), background);
  SDL_RenderFillRect(_sdl.get(), nullptr);
}

void SdlRenderer::SetClip(const std::optional<Rect>& clip) {
  const SDL_Rect area = ToSdl(clip.value_or(Rect{}));
  SDL_RenderSetClipRect(_sdl.get(), clip ? &area : nullptr);
}

// Needs at least one vertex, and four for each quad. _indices only grows: holding 12, enough for 2
// quads, it meets a batch of 3 by starting at vertex 8 and appending 8, 9, 10, 8, 10, 11.
void SdlRenderer::DrawQuads(Texture* texture, Blend blend, std::span<const Vertex> vertices) {
  static_assert(sizeof(Pixel) == sizeof(SDL_Color));
  const int vertexCount = static_cast<int>(vertices.size());
  for (int first = static_cast<int>(_indices.size()) / 6 * 4; first < vertexCount; first += 4) {
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }

  SDL_Texture* sdlTexture = texture ? static_cast<SdlTexture*>(texture)->Get() : nullptr;
  if (sdlTexture) {
    SDL_SetTextureBlendMode(sdlTexture, ToSdl(blend));
  } else {
    SDL_SetRenderDrawBlendMode(_sdl.get(), ToSdl(blend));
  }
  const Vertex& first = vertices.front();
  SDL_RenderGeometryRaw(_sdl.get(), sdlTexture, &first.position.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(&first.tint), sizeof(Vertex),
                        &first.uv.x, sizeof(Vertex), vertexCount, _indices.data(),
                        vertexCount / 4 * 6, sizeof(int));
}

Bitmap SdlRenderer::ReadPixels() {
  const SDL_Rect area = ToSdl(_viewport);
  Bitmap bitmap(area.w, area.h);
  if (SDL_RenderReadPixels(_sdl.get(), &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                           bitmap.Pitch()) != 0) {
    throw FatalError(fmt::format("cannot read the screen: {}", SDL_GetError()));
  }
  return bitmap;
}

void SdlRenderer::Present() { SDL_RenderPresent(_sdl.get()); }

}  // namespace qb
