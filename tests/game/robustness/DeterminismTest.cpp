#include <gmock/gmock.h>

#include "tests/game/robustness/Monkey.h"
#include "tools/bot/Bot.h"

namespace qb {
namespace {

// From that save, random input and then the bot, which quits, comes back an hour later and plays
// on. What is left in the store.
KeyValueStore::Values Played(Save save, std::uint64_t seed, float seconds) {
  TestGame game;
  game.options.seed = seed;
  game.KillAndRestart();
  Prepare(game, save);
  Monkey(game, seed).Play(2000);
  Bot(*game).Play(seconds);
  game.Restart(3600);
  Bot(*game).Play(seconds);
  game->Quit();
  return Stored();
}

TEST(DeterminismTest, TheSameSeedAndInputGiveTheSameSavedGame) {
  for (const Save save : {Save::Fresh, Save::Late}) {
    const KeyValueStore::Values first = Played(save, 1, 60);
    ASSERT_TRUE(first.contains("UserGoods"));
    EXPECT_EQ(Played(save, 1, 60), first) << "save " << static_cast<int>(save);
  }
}

TEST(SoakDeterminismTest, TheSameSeedAndInputGiveTheSameSavedGameAfterAnHour) {
  EXPECT_EQ(Played(Save::Fresh, 3, 1800), Played(Save::Fresh, 3, 1800));
}

}  // namespace
}  // namespace qb
