/*
 * Reads colours from hexadecimal text and blends them channel by channel.
 */
#include "engine/base/Color.h"

#include <array>
#include <charconv>
#include <cmath>

namespace qb {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  const bool isShort = text.size() == 3 || text.size() == 4;
  if (!isShort && text.size() != 6 && text.size() != 8) return std::nullopt;

  // A short form has one digit per channel, divided by 15, so "#f80" equals "#ff8800": 8/15 is
  // 136/255.
  const size_t width = isShort ? 1 : 2;
  // Opacity stays 1 when the text gives only three channels.
  std::array<float, 4> channels{1, 1, 1, 1};
  for (size_t i = 0; i * width < text.size(); ++i) {
    const char* digits = &text[i * width];
    unsigned value = 0;
    // Parsing stops at the first character that is not a hexadecimal digit, so "1g" ends early and
    // is refused.
    if (std::from_chars(digits, digits + width, value, 16).ptr != digits + width) {
      return std::nullopt;
    }
    channels[i] = static_cast<float>(value) / (isShort ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// The share is not clamped; beyond 0 to 1 the result goes past the two colours.
Color Lerp(Color from, Color to, float share) {
  return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share),
          std::lerp(from.b, to.b, share), std::lerp(from.a, to.a, share)};
}

}  // namespace qb
