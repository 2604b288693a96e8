#pragma once

#include <fmt/core.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace qb {

// Fills a bar to `part` of `whole`, and writes that on it: "3/8".
inline void ShowShare(Slider& bar, Text& caption, int part, int whole) {
  bar.SetValue(whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0);
  caption.SetText(fmt::format("{}/{}", part, whole));
}

}  // namespace qb
