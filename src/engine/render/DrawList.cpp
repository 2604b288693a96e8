/*
 * Turns rectangles, sprites and texts into quads in picture pixels and hands them to the renderer
 * in batches. The Add methods build a Paint and map their corners through _worldToPixels; Emit
 * collects the visible quads in _vertices until the texture, the blend or the clip changes and
 * Flush sends them. Quads keep the order in which they are added, so later ones cover earlier
 * ones. SetView has to come first, since the mapping and the visibility tests rest on it.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/AtlasPage.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

namespace qb {
namespace {

constexpr Rect kWholeSprite{{0, 0}, {1, 1}};
constexpr float kMaxGlyphPixels = 256;
constexpr float kFringePixels = 1.5f;
constexpr float kEdgeTolerance = 0.001f;

Pixel Premultiplied(Color color) {
  const auto toByte = [](float share) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a slow call.
    return static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f);
  };
  // Colour is multiplied by alpha before rounding: full red at alpha 0.5 becomes 128 in red and
  // 128 in alpha.
  return {toByte(color.r * color.a), toByte(color.g * color.a), toByte(color.b * color.a),
          toByte(color.a)};
}

Quad MapQuad(const Affine& map, const Quad& quad) {
  return {map.Point(quad[0]), map.Point(quad[1]), map.Point(quad[2]), map.Point(quad[3])};
}

// How many pixels a unit covers along the axis that is stretched most.
float Magnification(const Affine& toPixels, Vec2 stretch = Vec2(1)) {
  return std::max(glm::length(toPixels.xAxis * stretch.x), glm::length(toPixels.yAxis * stretch.y));
}

// Where a nine-slice sprite is cut along one axis: in the area, and as shares of the sprite.
struct SliceCuts {
  SliceCuts(float from, float to, float near, float far, float spriteSize, float unitsPerPixel) {
    // Borders take their natural size until the two no longer fit, then shrink together. With
    // borders of 10 and 10 at one unit to a pixel, 40 units are cut at 10 and 30, but 15 units at
    // 7.5 twice. Without borders, 0 avoids a division by zero.
    const float scale =
        near + far > 0 ? std::clamp((to - from) / (near + far), 0.0f, unitsPerPixel) : 0;
    area = {from, from + near * scale, to - far * scale, to};
    shares = {0, near / spriteSize, 1 - far / spriteSize, 1};
  }

  std::array<float, 4> area;
  std::array<float, 4> shares;
};

// Neither turned, mirrored nor squashed, so that glyphs can be laid pixel on pixel.
bool IsUpright(const Affine& toPixels) {
  // Pixels count y downward, so an upright yAxis.y is the negative of xAxis.x and their sum is
  // near 0. A negative xAxis.x makes the tolerance negative too, which fails the tests.
  const float tolerance = toPixels.xAxis.x * 0.01f;
  return std::abs(toPixels.xAxis.y) < tolerance && std::abs(toPixels.yAxis.x) < tolerance &&
         std::abs(toPixels.xAxis.x + toPixels.yAxis.y) < tolerance;
}

}  // namespace

DrawList::DrawList(Renderer& renderer, GlyphCache& glyphs) : _renderer(renderer), _glyphs(glyphs) {}

void DrawList::SetView(Vec2 pictureSize, const Affine& worldToScreen) {
  const Vec2 scale = pictureSize / kScreenSize;
  // Flips y, so that the screen's y of 0 lands at pictureSize.y, the picture's bottom.
  _worldToPixels = Affine{{scale.x, 0}, {0, -scale.y}, {0, pictureSize.y}} * worldToScreen;
  // The first entry is the whole picture; PushClip and PopClip must be paired to leave it in
  // place.
  _clips.front() = {Vec2(0), pictureSize};
}

bool DrawList::IsVisible(const Affine& toWorld, const Rect& area) const {
  return (_worldToPixels * toWorld).Bounds(area).Overlaps(VisibleArea());
}

void DrawList::PushClip(const Affine& toWorld, const Rect& area) {
  const Rect box = (_worldToPixels * toWorld).Bounds(area);
  const Rect outer = VisibleArea();
  // Clamping means a nested clip can only narrow the outer one; a box wholly outside it shrinks to
  // nothing.
  _clips.push_back({glm::clamp(glm::round(box.min), outer.min, outer.max),
                    glm::clamp(glm::round(box.max), outer.min, outer.max)});
  ApplyClip();
}

void DrawList::PopClip() {
  _clips.pop_back();
  ApplyClip();
}

void DrawList::ApplyClip() {
  // Quads collected so far belong to the old clip.
  Flush();
  _renderer.SetClip(_clips.size() > 1 ? std::optional(VisibleArea()) : std::nullopt);
}

void DrawList::AddRect(const Affine& toWorld, const Rect& area, Color color) {
  const Paint paint = PaintFor(nullptr, color, 1);
  const Affine toPixels = _worldToPixels * toWorld;
  AddPatch(paint, toPixels, area, kWholeSprite);
  SoftenEdges(paint, toPixels, area, kWholeSprite, area);
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& toWorld, const Rect& area,
                         Color tint) {
  const Affine toPixels = _worldToPixels * toWorld;
  if (!toPixels.Bounds(area).Overlaps(VisibleArea())) return;
  // A sprite of 100 texels over 2 units, at 20 pixels a unit, shows 0.4 pixels per texel, few
  // enough for the page's half-size texture.
  const float magnification = Magnification(toPixels, area.Size() / sprite.texels.Size());
  AddPatch(PaintFor(&sprite, tint, magnification), toPixels, area, kWholeSprite);
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& toWorld, const Rect& area, Color tint,
                         float unitsPerPixel) {
  if (!IsVisible(toWorld, area)) return;
  const Affine toPixels = _worldToPixels * toWorld;
  const Vec2 unitsPerTexel = unitsPerPixel * sprite.Size() / sprite.texels.Size();
  const Paint paint = PaintFor(&sprite, tint, Magnification(toPixels, unitsPerTexel));

  const SliceBorder& border = sprite.border;
  const SliceCuts x(area.min.x, area.max.x, border.left, border.right, sprite.Size().x,
                    unitsPerPixel);
  const SliceCuts y(area.min.y, area.max.y, border.bottom, border.top, sprite.Size().y,
                    unitsPerPixel);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect patch{{x.area[column], y.area[row]}, {x.area[column + 1], y.area[row + 1]}};
      if (patch.min.x >= patch.max.x || patch.min.y >= patch.max.y) continue;
      AddPatch(paint, toPixels, patch,
               {{x.shares[column], y.shares[row]}, {x.shares[column + 1], y.shares[row + 1]}});
    }
  }
}

void DrawList::AddTiled(const Sprite& sprite, const Affine& toWorld, const Rect& area, Color tint,
                        Vec2 tileSize) {
  if (tileSize.x <= 0 || tileSize.y <= 0 || !IsVisible(toWorld, area)) return;
  const Affine toPixels = _worldToPixels * toWorld;
  const Paint paint =
      PaintFor(&sprite, tint, Magnification(toPixels, tileSize / sprite.texels.Size()));

  // A floor may be far larger than the screen, so only the tiles in sight are visited.
  const Rect seen = toPixels.Inverse().Bounds(VisibleArea());
  // With tiles of 2 units from 0 and 5 to 9 in sight, first is 2 and end is 5: tiles 2, 3 and 4
  // cover 4 to 10.
  const Vec2 first = glm::floor((glm::max(seen.min, area.min) - area.min) / tileSize);
  const Vec2 end = glm::ceil((glm::min(seen.max, area.max) - area.min) / tileSize);
  const auto forEachTile = [&](auto draw) {
    for (Vec2 tile = first; tile.y < end.y; ++tile.y) {
      for (tile.x = first.x; tile.x < end.x; ++tile.x) {
        // The last tile is cut at the area's edge and shows just that share of the sprite: 1 unit
        // of a 2-unit tile shows half.
        const Rect patch{area.min + tile * tileSize,
                         glm::min(area.min + (tile + 1.0f) * tileSize, area.max)};
        draw(patch, Rect{Vec2(0), patch.Size() / tileSize});
      }
    }
  };
  // Two passes, because fringes blend differently and taking turns would force a flush at each
  // tile that has one.
  forEachTile([&](Rect patch, Rect shares) { AddPatch(paint, toPixels, patch, shares); });
  forEachTile([&](Rect patch, Rect shares) { SoftenEdges(paint, toPixels, patch, shares, area); });
}

void DrawList::AddQuad(const Sprite* sprite, const Affine& toWorld, const Quad& corners,
                       const Quad& shares, Color tint) {
  Emit(PaintFor(sprite, tint, 1), MapQuad(_worldToPixels * toWorld, corners), shares);
}

void DrawList::AddText(const TextLayout& layout, const Affine& toWorld, Color color,
                       Color outlineColor) {
  const float margin = layout.outline + layout.size / 2;
  if (color.a <= 0 || layout.glyphs.empty() ||
      !IsVisible(toWorld, {layout.bounds.min - margin, layout.bounds.max + margin})) {
    return;
  }
  const Affine toPixels = _worldToPixels * toWorld;
  const float wanted = layout.size * Magnification(toPixels);
  if (wanted < 1) return;

  // A text at rest gets glyphs of just its size. One that is being scaled would need new ones in
  // every frame, so it makes do with a few sizes.
  const bool isScaling =
      layout.lastPixelSize > 0 && std::abs(wanted - layout.lastPixelSize) > wanted * 0.001f;
  // AddGlyphs compares against this, so it is set first, but only after isScaling has used the old
  // value.
  layout.lastPixelSize = wanted;
  // A text that goes from 33 to 40 pixels gets glyphs of 64 in that frame, and of 40 in the next
  // if it stays.
  const float pixelSize =
      std::min(isScaling ? std::exp2(std::ceil(std::log2(wanted))) : wanted, kMaxGlyphPixels);

  if (layout.outline > 0) {
    // All outlines go beneath all faces, so none covers a neighbouring letter, and they fade with
    // the text's own alpha.
    AddGlyphs(layout, toPixels, pixelSize, outlineColor.WithAlpha(outlineColor.a * color.a), true);
  }
  AddGlyphs(layout, toPixels, pixelSize, color, false);
}

void DrawList::AddGlyphs(const TextLayout& layout, const Affine& toPixels, float pixelSize,
                         Color color, bool isOutline) {
  const float unitsPerTexel = layout.size / pixelSize;
  const float outline = isOutline ? layout.outline / unitsPerTexel : 0;
  // False too when the size was rounded up or capped, since the glyphs must then be stretched.
  const bool isPixelOnPixel = pixelSize == layout.lastPixelSize && IsUpright(toPixels);

  for (const PlacedGlyph& placed : layout.glyphs) {
    // Whole pixels are counted from the text's origin, so that a moving text keeps its spacing.
    const Vec2 offset = toPixels.Direction(placed.position);
    // The fraction goes to the cache and the whole part to the placing: an x of 12.3 asks for the
    // glyph at 0.3 and lays it at 12.
    const GlyphCache::Glyph& glyph =
        _glyphs.Find(placed.id, pixelSize, outline, isPixelOnPixel ? glm::fract(offset.x) : 0);
    if (!glyph.texture) continue;
    const Affine texelsToPixels =
        isPixelOnPixel
            ? Affine{{1, 0},
                     {0, -1},
                     glm::round(toPixels.origin) + Vec2(std::floor(offset.x), std::round(offset.y))}
            : toPixels * Affine{{unitsPerTexel, 0}, {0, unitsPerTexel}, placed.position};
    const Color tint =
        placed.color && !isOutline ? placed.color->WithAlpha(placed.color->a * color.a) : color;
    AddPatch({glyph.texture, glyph.uvOrigin, glyph.uvSpan, Premultiplied(tint)}, texelsToPixels,
             glyph.bounds, kWholeSprite);
  }
}

DrawList::Paint DrawList::PaintFor(const Sprite* sprite, Color tint, float pixelsPerTexel) {
  Paint paint{.tint = Premultiplied(tint)};
  if (sprite) {
    // Has to run before isOpaque is read below, because decoding the page sets it.
    paint.texture = &sprite->page->TextureFor(_renderer, pixelsPerTexel);
    // Page y runs down and shares run up, so v starts at the lower edge. Texels 10 to 60 on a page
    // 100 high give an origin of 0.6 and a span of -0.5; a share of 1 lands at 0.1.
    paint.uvOrigin = Vec2(sprite->texels.min.x, sprite->texels.max.y) / sprite->page->Size();
    paint.uvSpan = sprite->texels.Size() * Vec2(1, -1) / sprite->page->Size();
  }
  if (paint.tint.a == 255 && (!sprite || sprite->isOpaque)) paint.blend = Blend::Replace;
  return paint;
}

void DrawList::AddPatch(const Paint& paint, const Affine& toPixels, const Rect& area,
                        const Rect& shares) {
  Emit(paint, MapQuad(toPixels, CornersOf(area)), CornersOf(shares));
}

// A slanted floor ends in stair steps, unlike a sprite, whose edge lies inside its picture. This
// adds a fading fringe to the sides of a patch that are sides of the whole area.
void DrawList::SoftenEdges(Paint paint, const Affine& toPixels, const Rect& patch,
                           const Rect& shares, const Rect& area) {
  const bool isSlanted = toPixels.xAxis.y != 0 || toPixels.yAxis.x != 0;
  if (paint.blend != Blend::Replace || !isSlanted) return;
  paint.blend = Blend::Over;
  paint.fadesOut = true;

  const Quad corners = MapQuad(toPixels, CornersOf(patch));
  const Quad shown = CornersOf(shares);
  // Tile edges are computed by multiplying, so they may miss the area's edge by a hair.
  const glm::bvec2 atMin = glm::lessThan(patch.min, area.min + kEdgeTolerance);
  const glm::bvec2 atMax = glm::greaterThan(patch.max, area.max - kEdgeTolerance);
  // In the order of the sides from each corner to the next: bottom, right, top, left.
  const bool isOuter[] = {atMin.y, atMax.x, atMax.y, atMin.x};
  for (std::size_t from = 0; from < corners.size(); ++from) {
    if (!isOuter[from]) continue;
    const std::size_t to = (from + 1) % 4;
    // Runs on along the neighbouring side, away from the corner before. Corners are in pixels, so
    // the fringe is as wide at any zoom.
    const Vec2 outward = NormalizeOrZero(corners[from] - corners[(from + 3) % 4]) * kFringePixels;
    // The outer corners come last, where Emit fades them, and repeat the edge's shares, so the
    // fringe stretches the edge's colour instead of reading past the patch.
    Emit(paint, {corners[from], corners[to], corners[to] + outward, corners[from] + outward},
         {shown[from], shown[to], shown[to], shown[from]});
  }
}

void DrawList::Emit(const Paint& paint, const Quad& pixels, const Quad& shares) {
  const Rect box{glm::min(glm::min(pixels[0], pixels[1]), glm::min(pixels[2], pixels[3])),
                 glm::max(glm::max(pixels[0], pixels[1]), glm::max(pixels[2], pixels[3]))};
  if (paint.tint.a == 0 || !box.Overlaps(VisibleArea())) return;

  if (paint.texture != _texture || paint.blend != _blend) {
    Flush();
    _texture = paint.texture;
    _blend = paint.blend;
  }
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const Pixel tint = paint.fadesOut && i >= 2 ? Pixel{} : paint.tint;
    _vertices.push_back({pixels[i], paint.uvOrigin + shares[i] * paint.uvSpan, tint});
  }
}

void DrawList::Flush() {
  // Quads added last wait in _vertices until a call comes here.
  if (_vertices.empty()) return;
  _renderer.DrawQuads(_texture, _blend, _vertices);
  _vertices.clear();
}

}  // namespace qb
