#pragma once

#include <vector>

#include "engine/json/Json.h"
#include "tools/drive/GameState.h"

namespace qb {

// The forms that docs/drive.md gives.
Json ToJson(const GameState& state);
Json ToJson(const std::vector<Vec2>& points);

}  // namespace qb
