/*
 * Draws one picture in two passes over the same sorted list: first the world through the main
 * camera, then whatever is in screen space at full resolution.
 */
#include "engine/render/Drawing.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphCache.h"

namespace qb {

Drawing::Drawing(Fonts& fonts) : _fonts(fonts), _typesetter(fonts) {}
Drawing::~Drawing() = default;

void Drawing::Draw(Renderer& renderer) {
  // Made on the first call, because only then is there a renderer to give it.
  if (!_glyphs) _glyphs = std::make_unique<GlyphCache>(_fonts, renderer);
  _glyphs->Trim();
  _atlases.DecodePages(renderer);

  const std::vector<Drawable*> drawables = InDrawOrder(Scene::Instance()->Root());
  DrawList list(renderer, *_glyphs);
  const auto drawSpace = [&](bool isScreenSpace, Vec2 pictureSize, const Affine& view) {
    list.SetView(pictureSize, view);
    for (Drawable* drawable : drawables) {
      if (drawable->IsInScreenSpace() == isScreenSpace) drawable->Draw(list);
    }
    // Quads still waiting must reach the renderer before RestoreResolution stretches the world's
    // picture.
    list.Flush();
  };

  const Camera* camera = Camera::Main();
  const Vec2 worldPictureSize =
      renderer.BeginFrame(camera ? camera->backgroundColor : Color{0, 0, 0}, resolutionFactor);
  // Without a camera the world is left out, but the screen-space pass still runs.
  if (camera) drawSpace(false, worldPictureSize, camera->View());
  drawSpace(true, renderer.RestoreResolution(), Affine{});
}

}  // namespace qb
