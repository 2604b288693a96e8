#pragma once

#include <array>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Renderer.h"

namespace qb {

class GlyphCache;
struct Sprite;
struct TextLayout;

// The corners of a quad, in order around it. Two may coincide, which makes a triangle.
using Quad = std::array<Vec2, 4>;

// What drawables draw on. Later things cover earlier ones; whatever lies off the screen or outside
// the clip is dropped, and the rest reaches the renderer in as few batches as its order allows.
// Shapes are given in a node's own space, with the map from that space to the world.
class DrawList {
 public:
  DrawList(Renderer& renderer, GlyphCache& glyphs);

  // Sets the size of the picture, and where the world lies on the screen.
  void SetView(Vec2 pictureSize, const Affine& worldToScreen);
  Vec2 PictureSize() const { return _clips.front().max; }
  bool IsVisible(const Affine& toWorld, const Rect& area) const;

  // Keeps what follows inside the upright box around an area, and inside the clips before it.
  void PushClip(const Affine& toWorld, const Rect& area);
  void PopClip();

  void AddRect(const Affine& toWorld, const Rect& area, Color color);
  // The whole sprite, stretched over the area.
  void AddSprite(const Sprite& sprite, const Affine& toWorld, const Rect& area, Color tint);
  // The sprite's border keeps its width, times `unitsPerPixel`, unless the area is too small.
  void AddSliced(const Sprite& sprite, const Affine& toWorld, const Rect& area, Color tint,
                 float unitsPerPixel = 1);
  // The sprite repeated from the area's bottom left, and cut at its other edges.
  void AddTiled(const Sprite& sprite, const Affine& toWorld, const Rect& area, Color tint,
                Vec2 tileSize);
  // Any part of a sprite on any quad. `shares` says which point of the sprite each corner shows,
  // from (0, 0) at its bottom left to (1, 1). Without a sprite the quad is flat colour.
  void AddQuad(const Sprite* sprite, const Affine& toWorld, const Quad& corners, const Quad& shares,
               Color tint);
  // The opacity of `color` also fades the outline and the coloured spans.
  void AddText(const TextLayout& layout, const Affine& toWorld, Color color, Color outlineColor);

  // Hands over what is still waiting.
  void Flush();

 private:
  // What fills a quad.
  struct Paint {
    Texture* texture = nullptr;
    // The texture coordinates of the picture's bottom left, and from there to its top right.
    Vec2 uvOrigin{0};
    Vec2 uvSpan{0};
    Pixel tint;
    Blend blend = Blend::Over;
    // The quad's last two corners are clear.
    bool fadesOut = false;
  };

  Paint PaintFor(const Sprite* sprite, Color tint, float pixelsPerTexel);
  const Rect& VisibleArea() const { return _clips.back(); }
  void ApplyClip();
  void AddPatch(const Paint& paint, const Affine& toPixels, const Rect& area, const Rect& shares);
  void SoftenEdges(Paint paint, const Affine& toPixels, const Rect& patch, const Rect& shares,
                   const Rect& area);
  void Emit(const Paint& paint, const Quad& pixels, const Quad& shares);
  void AddGlyphs(const TextLayout& layout, const Affine& toPixels, float pixelSize, Color color,
                 bool isOutline);

  Renderer& _renderer;
  GlyphCache& _glyphs;
  Affine _worldToPixels;
  // In pixels; the first is the whole picture.
  std::vector<Rect> _clips{Rect{}};

  Texture* _texture = nullptr;
  Blend _blend = Blend::Over;
  std::vector<Vertex> _vertices;
};

}  // namespace qb
