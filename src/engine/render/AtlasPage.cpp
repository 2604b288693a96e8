/*
 * Decodes a page's picture once, on first use, into a full and a half-size texture, and picks
 * between them by magnification. Decoding also finds out which of the page's sprites are opaque,
 * so sprites have to be added before it, and their isOpaque is settled only after it.
 */
#include "engine/render/AtlasPage.h"

#include <algorithm>
#include <bit>

namespace qb {
namespace {

// Smooth sampling looks at two texels each way, so it starts to skip some below one half.
constexpr float kHalfSizeBelow = 0.45f;

bool IsOpaqueWithin(const Bitmap& bitmap, const Rect& texels) {
  for (int y = static_cast<int>(texels.min.y); y < static_cast<int>(texels.max.y); ++y) {
    for (int x = static_cast<int>(texels.min.x); x < static_cast<int>(texels.max.x); ++x) {
      // A rectangle that reaches past the picture counts as not opaque, which also keeps At within
      // bounds.
      if (x >= bitmap.width || y >= bitmap.height || bitmap.At(x, y).a != 255) return false;
    }
  }
  return true;
}

// Two channels at a time, each with a byte of room above it for the sum.
Pixel MeanOf(Pixel a, Pixel b, Pixel c, Pixel d) {
  constexpr std::uint32_t kEveryOtherByte = 0x00FF00FF;
  constexpr std::uint32_t kRounding = 0x00020002;
  const auto meanAt = [&](int shift) {
    const auto channels = [&](Pixel pixel) {
      return std::bit_cast<std::uint32_t>(pixel) >> shift & kEveryOtherByte;
    };
    // Four bytes and the rounding reach at most 1022, which fits the room. Dividing pushes the
    // upper channel's low bits into the lower one's room, and the mask clears them.
    const std::uint32_t sum = channels(a) + channels(b) + channels(c) + channels(d);
    return ((sum + kRounding) / 4 & kEveryOtherByte) << shift;
  };
  return std::bit_cast<Pixel>(meanAt(0) | meanAt(8));
}

Bitmap Halve(const Bitmap& full) {
  // Odd sizes round up: 5 texels become 3, the last being averaged with itself.
  Bitmap half((full.width + 1) / 2, (full.height + 1) / 2);
  const auto rowStart = [&](int y) { return static_cast<size_t>(y) * full.width; };
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = &full.pixels[rowStart(2 * y)];
    const Pixel* lower = &full.pixels[rowStart(std::min(2 * y + 1, full.height - 1))];
    Pixel* means = &half.At(0, y);
    for (int left = 0, last = full.width - 1; left <= last; left += 2) {
      const int right = std::min(left + 1, last);
      *means++ = MeanOf(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return half;
}

}  // namespace

void AtlasPage::Add(Sprite& sprite) {
  // The sprite points back here, so the page must stay where it is.
  sprite.page = this;
  _sprites.push_back(&sprite);
}

Texture& AtlasPage::TextureFor(Renderer& renderer, float pixelsPerTexel) {
  Decode(renderer);
  return pixelsPerTexel < kHalfSizeBelow ? *_half : *_full;
}

void AtlasPage::Decode(Renderer& renderer) {
  if (_full) return;
  const Bitmap bitmap = renderer.LoadBitmap(_path);
  for (Sprite* sprite : _sprites) sprite->isOpaque = IsOpaqueWithin(bitmap, sprite->texels);
  _half = renderer.CreateTexture(Halve(bitmap));
  _full = renderer.CreateTexture(bitmap);
}

}  // namespace qb
