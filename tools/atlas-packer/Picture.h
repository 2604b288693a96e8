#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Bitmap.h"
#include "tools/atlas-packer/Sheet.h"

namespace qb {

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// A grid of pixels with premultiplied alpha, transparent at first.
class Picture {
 public:
  Picture(int width, int height);

  // The drawing at `scale` pixels to an art pixel, fitted to whole pixels.
  static Picture Render(const Drawing& drawing, double scale);

  int Width() const { return cairo_image_surface_get_width(Surface()); }
  int Height() const { return cairo_image_surface_get_height(Surface()); }
  cairo_surface_t* Surface() const { return _surface.get(); }
  Canvas Draw();

  // Copies another picture to (x, y) and repeats its edge for `border` pixels all around, so that
  // filtering never picks up a neighbour.
  void PasteExtruded(const Picture& source, int x, int y, int border);

  Bitmap ToBitmap() const;
  // For people and other programs: the file's colours are not premultiplied.
  void SavePng(const std::string& path) const;

 private:
  uint32_t* Row(int y) const;

  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
};

}  // namespace qb
