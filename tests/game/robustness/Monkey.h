#pragma once

#include <random>

#include "tests/game/robustness/Robustness.h"
#include "ui/popups/PopupManager.h"

namespace qb {

// Where a game of random input starts.
enum class Save { Fresh, Middle, Late };

inline void Prepare(TestGame& game, Save save) {
  switch (save) {
    case Save::Fresh: return FinishLoading(game);
    case Save::Middle: return SkipTo(game, {.stage = 2, .level = 8, .money = 5000});
    case Save::Late:
      return SkipTo(game, {.stage = 3, .money = 1'000'000, .stockers = 4, .hasPostsStaffed = true});
  }
}

// Does something random each frame, mostly with its two fingers, and now and then types.
class Monkey {
 public:
  Monkey(TestGame& game, std::uint64_t seed) : _game(game), _random(seed) {}

  void Play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Act();
      _game->Step();
      if (_game->HasQuit()) Relaunch();
    }
    LetGo();
  }

  int relaunches = 0;

 private:
  void Act() {
    const int roll = Roll(10'000);
    if (roll < 3000) return Touch(Roll(2));
    if (roll < 3100) return Tap();
    if (roll < 3200) return _game->Back();
    if (roll < 3250) return Background();
    if (roll < 3300) return _game->GetPlatform().clock.MoveWallClock(Jump());
    if (roll < 3320) return _game->Skip(std::abs(Jump()));
    if (roll < 3325) return ChangeShop();
    if (roll < 3375) return _game->Type(kTexts[Roll(static_cast<int>(std::size(kTexts)))]);
  }

  // For whatever text field has the focus.
  static constexpr const char* kTexts[] = {"a", "Ünïcødé 猫", "\n", "'); DROP TABLE kv; --",
                                           "999999999999999999999999"};

  int Roll(int below) { return std::uniform_int_distribution(0, below - 1)(_random); }
  Vec2 Somewhere() { return {static_cast<float>(Roll(750)), static_cast<float>(Roll(1334))}; }
  // From a second to a month, either way.
  double Jump() {
    const double seconds = std::exp(std::uniform_real_distribution(0.0, 14.8)(_random));
    return Roll(2) == 0 ? seconds : -seconds;
  }

  void Touch(int finger) {
    bool& isDown = _isDown[finger];
    if (!isDown) {
      _game->Touch(TouchPhase::Down, Somewhere(), finger);
      isDown = true;
    } else if (Roll(5) == 0) {
      _game->Touch(TouchPhase::Up, Somewhere(), finger);
      isDown = false;
    } else {
      _game->Touch(TouchPhase::Move, Somewhere(), finger);
    }
  }

  // A button that a finger can press now, for the chaos to reach the popups.
  void Tap() {
    const GameState state = _game->State();
    if (state.buttons.empty()) return;
    _game->Press(state.buttons[Roll(static_cast<int>(state.buttons.size()))].name);
  }

  void Background() {
    _game->Pause();
    _game->Step(Roll(120));
    _game->Resume();
  }

  // As the world map does it, which closes every popup first: those of a shop belong to it.
  void ChangeShop() {
    if (GameScene::Instance()->IsLoading()) return;
    const std::vector<int> shops = UserData::Instance()->GetStageIndexList();
    PopupManager::Instance()->CloseAllPopup();
    GameScene::Instance()->NextStage(shops[Roll(static_cast<int>(shops.size()))]);
  }

  // The chaos found the way out; the player starts the game again.
  void Relaunch() {
    _isDown[0] = _isDown[1] = false;
    _game.Restart(Roll(3600));
    ++relaunches;
  }

  void LetGo() {
    for (int finger = 0; finger < 2; ++finger) {
      if (std::exchange(_isDown[finger], false)) _game->Touch(TouchPhase::Up, {0, 0}, finger);
    }
    _game->Step();
  }

  TestGame& _game;
  std::mt19937_64 _random;
  bool _isDown[2]{};
};

}  // namespace qb
