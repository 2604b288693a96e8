#pragma once

#include "tests/support/ShopFloor.h"
#include "tools/bot/Bot.h"

namespace qb {

// The whole game on a save file of its own: the last shop with all its staff, a full purse, and the
// bot at work.
class BusyShop {
 public:
  static constexpr int kStage = 3;

  // The last so many slots are still to be bought.
  explicit BusyShop(int slotsLeft = 0);

  // Plays until no popup covers the floor.
  void PlayUntilUncovered();
  // As the world map does; the loading screen is up afterwards.
  static void LeaveFor(int stage) { GameScene::Instance()->NextStage(stage); }

  TestGame game;
  // The restart that loads the save keeps the driver in its place.
  Bot bot{*game, {.movesOn = false}};
};

}  // namespace qb
