#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "engine/input/Input.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Options.h"
#include "tools/drive/GameState.h"

namespace qb {

struct DriveOptions : Options {
  std::uint64_t seed = 1;
  // The local time at launch, in ticks.
  std::int64_t now = 0;
  SystemLanguage language = SystemLanguage::English;
};

// A command that cannot be carried out. The game is none the worse for it.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole game with no window and no sound, moving only when told to. Screen points count from
// the top left. Destroying a driver that has not quit is like killing the game.
class Driver {
 public:
  explicit Driver(const DriveOptions& options);

  // Stops early when the game quits by itself. While it is paused only the clocks move.
  void Step(int frames = 1);
  // Steps until the condition holds, for at most so many seconds; answers whether it does.
  bool StepUntil(const std::function<bool()>& condition, float seconds);
  // The clocks move on, and no frame runs.
  void Skip(double seconds) { _platform.clock.Advance(seconds); }

  // Input for the next frame.
  void Touch(TouchPhase phase, Vec2 point, int finger = 0);
  void Back() { Input::Instance()->PostBack(); }
  void Type(std::string_view text) { Input::Instance()->PostText(text); }

  // A whole touch, with the frames that it takes.
  void Tap(Vec2 point);
  // Taps the button of that node name; throws DriveError when a finger cannot press it now.
  void Press(std::string_view buttonName);

  void Pause() { _game.GetEngine().SetPaused(true); }
  void Resume() { _game.GetEngine().SetPaused(false); }
  // As closing the window does.
  void Quit();
  bool HasQuit() const { return _hasQuit; }

  GameState State(GameState::Detail detail = GameState::Detail::All) const {
    return GameState::Read(detail);
  }
  // The corners of a walkable way from the player's cat, in world units; empty while no floor is
  // ready.
  std::vector<Vec2> Route(Vec2 to) const;
  // Shows a popup by its class name, to look at it.
  void Open(std::string_view popup);
  // Writes the screen as a PNG file.
  void Shot(const std::string& file);

  HeadlessPlatform& GetPlatform() { return _platform; }

 private:
  HeadlessPlatform _platform;
  Game _game;
  bool _hasQuit = false;
};

}  // namespace qb
