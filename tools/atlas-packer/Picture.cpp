/*
 * Wraps a cairo image surface as a picture that SVG text is rendered into and that can be pasted,
 * converted or saved. Drawing goes through cairo, while pasting and converting reach the pixel
 * memory directly through Row. Cairo therefore has to be flushed between drawing on a surface and
 * touching its pixels.
 */
#include "tools/atlas-packer/Picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Errors.h"

namespace qb {

Picture::Picture(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy) {}

Picture Picture::Render(const Drawing& drawing, double scale) {
  const auto [x, y, width, height] = drawing.viewBox;
  // Rounding up keeps a fraction of a pixel from being cut off: 33 by 20 art pixels at 1.5 give 50
  // by 30 pixels.
  const RsvgRectangle viewport{0, 0, std::ceil(width * scale), std::ceil(height * scale)};
  Picture picture(static_cast<int>(viewport.width), static_cast<int>(viewport.height));

  g_autoptr(GError) error = nullptr;
  const auto* bytes = reinterpret_cast<const guint8*>(drawing.svg.data());
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(bytes, drawing.svg.size(), &error), g_object_unref);
  if (!handle ||
      !rsvg_handle_render_document(handle.get(), picture.Draw().get(), &viewport, &error)) {
    throw ContentError(drawing.file, drawing.line, error ? error->message : "cannot be drawn");
  }
  cairo_surface_flush(picture.Surface());
  return picture;
}

Canvas Picture::Draw() { return {cairo_create(Surface()), cairo_destroy}; }

void Picture::PasteExtruded(const Picture& source, int x, int y, int border) {
  const int width = source.Width();
  const int height = source.Height();
  for (int row = -border; row < height + border; ++row) {
    // Clamping repeats the outer rows: with a border of 2, rows -2 and -1 both read row 0. The
    // source needs at least one pixel, and the target needs room for the border on all sides.
    const uint32_t* from = source.Row(std::clamp(row, 0, height - 1));
    uint32_t* to = Row(y + row) + x;
    std::fill_n(to - border, border, from[0]);
    std::copy_n(from, width, to);
    std::fill_n(to + width, border, from[width - 1]);
  }
}

Bitmap Picture::ToBitmap() const {
  Bitmap bitmap(Width(), Height());
  for (int y = 0; y < bitmap.height; ++y) {
    const uint32_t* row = Row(y);
    for (int x = 0; x < bitmap.width; ++x) {
      // Cairo keeps a pixel as one 32-bit number with alpha in the top byte, then red, green and
      // blue. 0x80402010 becomes red 0x40, green 0x20, blue 0x10, alpha 0x80, still premultiplied.
      const auto channel = [&](int shift) { return static_cast<uint8_t>(row[x] >> shift); };
      bitmap.At(x, y) = {channel(16), channel(8), channel(0), channel(24)};
    }
  }
  return bitmap;
}

void Picture::SavePng(const std::string& path) const {
  if (cairo_surface_write_to_png(Surface(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw FatalError("cannot write " + path);
  }
}

uint32_t* Picture::Row(int y) const {
  // The stride counts bytes and may include padding, so it is applied before the cast to pixels.
  const std::ptrdiff_t stride = cairo_image_surface_get_stride(Surface());
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(Surface()) + y * stride);
}

}  // namespace qb
