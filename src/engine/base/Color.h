#pragma once

#include <optional>
#include <string_view>

namespace qb {

// Red, green, blue and opacity from 0 to 1; white unless told otherwise.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Reads "#" and 3, 4, 6 or 8 hexadecimal digits.
  static std::optional<Color> Parse(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  bool operator==(const Color&) const = default;
};

Color Lerp(Color from, Color to, float share);

}  // namespace qb
