#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace qb {

// What the canvases offer the player at this moment, for tools and tests.
struct CanvasSurvey {
  struct Pressable {
    std::string name;
    // The first text on it.
    std::string label;
    // In screen points from the bottom left. A finger in the middle of it meets the control; where
    // that is partly covered, this is a part that isn't.
    Rect rect;
  };

  static CanvasSurvey Take();

  std::vector<Pressable> buttons;
  // Without their colour tags.
  std::vector<std::string> texts;
  // Those of the texts that don't fit their box.
  std::vector<std::string> clipped;
};

}  // namespace qb
