#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qb {

// A colour whose red, green and blue are already multiplied by its opacity.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

// A picture in memory, row by row from the top left.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  // Bytes from one row to the next.
  int Pitch() const { return width * static_cast<int>(sizeof(Pixel)); }
  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace qb
