#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "tools/bot/Clerk.h"
#include "tools/bot/Errands.h"
#include "tools/bot/Thumb.h"

namespace qb {

// Plays the game as a sensible newcomer would: through touches alone, and knowing only what the
// driver shows. It follows the tutorial, runs the shop, buys what it can, and declines every
// advertisement and offer. Make a new one after a restart.
//
//   Bot(driver).PlayUntil([](const GameState& state) { return state.stage == 2; }, 3600);
class Bot {
 public:
  // It is asked a few times a second, with a state that may lack the buttons and texts.
  using Goal = std::function<bool(const GameState&)>;

  explicit Bot(Driver& driver, BotHabits habits = {}) : habits(habits), _driver(driver) {}

  // Plays for at most so many game seconds, and answers whether the goal was reached. Its finger is
  // off the screen afterwards, as with all that follows.
  bool PlayUntil(const Goal& goal, float seconds);
  void Play(float seconds);
  // Only walks, for a test that needs the cat somewhere. False when a popup or a wall stops it.
  bool WalkTo(Vec2 place);

  // The game time that it has played.
  float SecondsPlayed() const;
  // What it is about, for the message of a failing test.
  std::string Describe() const;

  BotHabits habits;
  // These run right before and right after every frame.
  std::function<void()> beforeFrame;
  std::function<void()> onFrame;
  // Is shown the whole screen whenever the bot reads it: every popup, and the rest now and then.
  std::function<void(const GameState&)> onGlance;

 private:
  void Step();
  void LetGo();
  void Think(const GameState& state);
  bool IsErrandOver(const GameState& state);
  void StartErrand(const GameState& state);

  Driver& _driver;
  Thumb _thumb{_driver};
  Clerk _clerk{_thumb, habits};

  int _frame = 0;
  std::optional<Errand> _errand;
  // When the errand is given up, and whether that already counts from the arrival.
  int _deadline = 0;
  bool _hasArrived = false;
  // The frames until which errands that came to nothing are left alone.
  std::map<std::string, int> _shunned;
  std::optional<E_TutorialType> _step;
};

}  // namespace qb
