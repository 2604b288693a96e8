/*
 * Draws each glyph once and remembers where it lies. Find rounds the lengths, looks up the packed
 * key and on a miss has Store copy the image into the current row of the last page. A full row
 * starts another below it, and a full page starts a new texture.
 */
#include "engine/text/GlyphCache.h"

#include <algorithm>

namespace qb {
namespace {

constexpr int kGlyphPageSize = 1024;
constexpr std::size_t kMaxGlyphPages = 4;
// Clear pixels around a glyph, which smooth sampling fades into.
constexpr int kGlyphMargin = 1;
constexpr float kGrain = 0.25f;

}  // namespace

const GlyphCache::Glyph& GlyphCache::Find(GlyphId id, float size, float outline, float shift) {
  const auto grains = [](float length) {
    return std::min<std::uint64_t>(std::lround(length / kGrain), 0xFFF);
  };
  // Face, index and three 12-bit lengths fill separate bits. A size of 20.1 becomes 80 grains, so
  // it shares the entry for 20 pixels; lengths stop at 1023.75.
  const std::uint64_t key = std::uint64_t{id.face} << 56 | std::uint64_t{id.index} << 40 |
                            grains(size) << 24 | grains(outline) << 12 | grains(shift);
  if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

  const auto rounded = [&](float length) { return static_cast<float>(grains(length)) * kGrain; };
  return _glyphs[key] =
             Store(_fonts.Rasterize(id, rounded(size), rounded(outline), rounded(shift)));
}

void GlyphCache::Trim() {
  if (_pages.size() <= kMaxGlyphPages) return;
  // Glyphs point into the pages, so both go together. Store resets the packing position when it
  // finds no page.
  _glyphs.clear();
  _pages.clear();
}

GlyphCache::Glyph GlyphCache::Store(const GlyphImage& image) {
  const int width = image.bitmap.width + 2 * kGlyphMargin;
  const int height = image.bitmap.height + 2 * kGlyphMargin;
  // The blank result is cached too, so such a glyph isn't rasterized again.
  if (image.bitmap.pixels.empty() || std::max(width, height) > kGlyphPageSize) return {};

  if (_x + width > kGlyphPageSize) {
    _x = 0;
    _y = _rowEnd;
  }
  if (_pages.empty() || _y + height > kGlyphPageSize) {
    _pages.push_back(_renderer.CreateTexture(Bitmap(kGlyphPageSize, kGlyphPageSize)));
    _x = _y = _rowEnd = 0;
  }
  _pages.back()->Write(_x + kGlyphMargin, _y + kGlyphMargin, image.bitmap);

  const Vec2 corner = image.corner + Vec2(-kGlyphMargin, kGlyphMargin - height);
  // Bounds start at the bottom left with y up, while texture rows count downwards, hence the
  // origin at the lower edge and the negative span.
  const Glyph glyph{_pages.back().get(),
                    {corner, corner + Vec2(width, height)},
                    Vec2(_x, _y + height) / float{kGlyphPageSize},
                    Vec2(width, -height) / float{kGlyphPageSize}};
  _x += width;
  _rowEnd = std::max(_rowEnd, _y + height);
  return glyph;
}

}  // namespace qb
