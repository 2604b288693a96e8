#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/drive/GameState.h"

namespace qb {

struct BotHabits;

// Somewhere on the floor to go, and to stand until something has happened.
struct Errand {
  // Such as "fetch 3", with the facility's level.
  std::string name;
  Vec2 place{0};
  std::function<bool(const GameState&)> isDone;
  // The seconds to stand there before giving up.
  float patience = 2;
};

// Whatever is worth doing on the floor now, the most pressing first: what the arrow asks for, if
// that can be done yet, and then the work of the shop, as far as the habits go.
std::vector<Errand> ChooseErrands(const GameState& state, const BotHabits& habits);

// The slot on offer that comes first; null when there is none.
const GameState::Facility* NextSlot(const GameState& state);

}  // namespace qb
