#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Window;

namespace qb {

// Draws into a window through SDL, on the part of it that FitScreen gives. The window must outlive
// it. Throws FatalError when the window cannot be drawn to.
class SdlRenderer : public Renderer {
 public:
  // With `waitForDisplay`, Present keeps step with the display where the driver can.
  explicit SdlRenderer(SDL_Window* window, bool waitForDisplay = true);
  ~SdlRenderer() override;

  Bitmap LoadBitmap(const std::string& path) override;
  std::unique_ptr<Texture> CreateTexture(const Bitmap& bitmap) override;

  Vec2 BeginFrame(Color background, float resolution) override;
  Vec2 RestoreResolution() override;
  void SetClip(const std::optional<Rect>& clip) override;
  void DrawQuads(Texture* texture, Blend blend, std::span<const Vertex> vertices) override;
  Bitmap ReadPixels() override;
  void Present() override;

 private:
  class SdlTexture;

  void BeginWindow(Color background);

  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _sdl;
  // What a frame of reduced resolution is drawn on first.
  std::unique_ptr<SdlTexture> _reduced;
  Vec2 _windowSize{0};
  Rect _viewport;
  // The two triangles of each quad; the same for every batch.
  std::vector<int> _indices;
};

}  // namespace qb
