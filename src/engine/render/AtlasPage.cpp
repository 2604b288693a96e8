#include "engine/render/AtlasPage.h"

#include <algorithm>

namespace qb {
namespace {

// Smooth sampling looks at two texels each way, so it starts to skip some below one half.
constexpr float kHalfSizeBelow = 0.45f;

bool IsOpaqueWithin(const Bitmap& bitmap, const Rect& texels) {
  for (int y = static_cast<int>(texels.min.y); y < static_cast<int>(texels.max.y); ++y) {
    for (int x = static_cast<int>(texels.min.x); x < static_cast<int>(texels.max.x); ++x) {
      if (x >= bitmap.width || y >= bitmap.height || bitmap.At(x, y).a != 255) return false;
    }
  }
  return true;
}

Bitmap Halve(const Bitmap& full) {
  Bitmap half((full.width + 1) / 2, (full.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const int below = std::min(2 * y + 1, full.height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, full.width - 1);
      const Pixel a = full.At(2 * x, 2 * y), b = full.At(right, 2 * y);
      const Pixel c = full.At(2 * x, below), d = full.At(right, below);
      const auto mean = [&](std::uint8_t Pixel::* channel) {
        return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) /
                                         4);
      };
      half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

}  // namespace

void AtlasPage::Add(Sprite& sprite) {
  sprite.page = this;
  _sprites.push_back(&sprite);
}

Texture& AtlasPage::TextureFor(Renderer& renderer, float pixelsPerTexel) {
  if (!_full) Decode(renderer);
  return pixelsPerTexel < kHalfSizeBelow ? *_half : *_full;
}

void AtlasPage::Decode(Renderer& renderer) {
  const Bitmap bitmap = renderer.LoadBitmap(_path);
  for (Sprite* sprite : _sprites) sprite->isOpaque = IsOpaqueWithin(bitmap, sprite->texels);
  _half = renderer.CreateTexture(Halve(bitmap));
  _full = renderer.CreateTexture(bitmap);
}

}  // namespace qb
