/*
 * Draws the game, and while recording also stores each call that reaches the overrides below, with
 * its arguments. The stored calls name SdlRenderer directly, so replaying them goes past the
 * overrides and neither records nor counts anything again. Each recording starts by dropping the
 * one before it.
 */
#include "bench/MeasuringRenderer.h"

#include <SDL.h>

#include <cmath>

#include "engine/Engine.h"

namespace qb {
namespace {

// Near enough for a slanted quad that crosses the picture's edge.
float AreaInside(Vec2 pictureSize, std::span<const Vertex> quad) {
  // A quad wholly beyond one edge collapses onto that edge and adds nothing.
  const auto corner = [&](int i) { return glm::clamp(quad[i].position, Vec2(0), pictureSize); };
  const Vec2 one = corner(2) - corner(0);
  const Vec2 other = corner(3) - corner(1);
  // Half the cross product of the diagonals: a quad of 10 x 20 has (10, 20) and (-10, 20), which
  // give 400 / 2 = 200.
  return std::abs(one.x * other.y - one.y * other.x) / 2;
}

}  // namespace

void MeasuringRenderer::Finish() const {
  const SDL_Rect corner{0, 0, 1, 1};
  Pixel pixel;
  SDL_RenderReadPixels(SDL_GetRenderer(Window()), &corner, SDL_PIXELFORMAT_RGBA32, &pixel,
                       sizeof(pixel));
}

void MeasuringRenderer::DrawGame() {
  Engine::Instance()->Draw(*this);
  Finish();
}

void MeasuringRenderer::RecordGame() {
  _calls.clear();
  _batchCount = 0;
  _pixelsDrawn = 0;
  _isRecording = true;
  DrawGame();
  _isRecording = false;
}

void MeasuringRenderer::Replay() const {
  for (const auto& call : _calls) call();
  Finish();
}

Vec2 MeasuringRenderer::BeginFrame(Color background, float resolution) {
  return _pictureSize = Pass([=, this] { return SdlRenderer::BeginFrame(background, resolution); });
}

Vec2 MeasuringRenderer::RestoreResolution() {
  return _pictureSize = Pass([this] { return SdlRenderer::RestoreResolution(); });
}

void MeasuringRenderer::SetClip(const std::optional<Rect>& clip) {
  Pass([=, this] { SdlRenderer::SetClip(clip); });
}

void MeasuringRenderer::DrawQuads(Texture* texture, Blend blend, std::span<const Vertex> vertices) {
  SdlRenderer::DrawQuads(texture, blend, vertices);
  if (!_isRecording) return;

  // The vertices are copied because the span may be gone by the replay; the texture is kept as a
  // pointer only and must still exist then.
  _calls.emplace_back([=, this, kept = std::vector(vertices.begin(), vertices.end())] {
    SdlRenderer::DrawQuads(texture, blend, kept);
  });
  ++_batchCount;
  for (size_t first = 0; first < vertices.size(); first += 4) {
    _pixelsDrawn += AreaInside(_pictureSize, vertices.subspan(first, 4));
  }
}

}  // namespace qb
