#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/json/Json.h"

namespace qb {

// Between the engine's screen points and the driver's, which count from the top left.
Vec2 FlipScreenPoint(Vec2 point);

Json PointToJson(Vec2 point);

// What can be seen of the running game from outside.
struct GameState {
  struct Button {
    std::string name;
    std::string label;
    // From the top left.
    Rect rect;
  };

  // Changes nothing.
  static GameState Read();
  Json ToJson() const;

  // Null when a finger can press no such button now.
  const Button* FindButton(std::string_view name) const;

  std::vector<Button> buttons;
  std::vector<std::string> texts;
  std::vector<std::string> clipped;
  std::vector<std::string> missing;
};

}  // namespace qb
