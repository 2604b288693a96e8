#include <gmock/gmock.h>

#include "tests/game/robustness/Monkey.h"
#include "tools/bot/Bot.h"
#include "tools/drive/OpenPopup.h"

// Random touches, back keys, pauses, jumps of the clock and changes of shop, after which the bot
// must still be able to play on, before and after a restart.

namespace qb {
namespace {

// After the chaos the bot closes what is open and earns money again, whatever it spends.
void ExpectPlayable(TestGame& game) {
  Bot bot(*game);
  ASSERT_TRUE(bot.PlayUntil(
      [](const GameState& state) { return !state.loading && state.popups.empty(); }, 60))
      << bot.Describe();
  BigInt money = game->State().money;
  const auto earns = [&](const GameState& state) {
    return state.money > std::exchange(money, state.money);
  };
  EXPECT_TRUE(bot.PlayUntil(earns, 300)) << bot.Describe();
}

void PlayChaos(int seeds, int frames) {
  int relaunches = 0;
  for (const Save save : {Save::Fresh, Save::Middle, Save::Late}) {
    for (int seed = 1; seed <= seeds; ++seed) {
      SCOPED_TRACE(fmt::format("save {}, seed {}", static_cast<int>(save), seed));
      Complaints complaints;
      {
        TestGame game;
        Prepare(game, save);
        Monkey monkey(game, seed);
        monkey.Play(frames);
        relaunches += monkey.relaunches;
        ExpectPlayable(game);
        // What the chaos left in the store loads too.
        game.KillAndRestart();
        ExpectPlayable(game);
      }
      // Such as an upgrade that is bought beyond its last level.
      EXPECT_EQ(complaints.Take(), "");
    }
  }
  std::cout << 3 * seeds * frames << " frames of chaos, in which the game was quit and started "
            << relaunches << " times\n";
}

// By the back key, or else by its buttons.
TEST(ChaosTest, EveryPopupCanBeClosed) {
  TestGame game;
  Prepare(game, Save::Late);
  const auto isClear = [&] { return game->State(GameState::Detail::Floor).popups.empty(); };
  for (const std::string& popup : PopupNames()) {
    // It waits for whoever showed it, and the driver shows it for nobody.
    if (popup == "PopupSmallLoading") continue;
    SCOPED_TRACE(popup);
    game->Open(popup);
    game->Step(30);
    EXPECT_FALSE(isClear());
    for (int press = 0; press < 3 && !isClear(); ++press) {
      game->Back();
      game->Step(30);
    }
    Bot bot(*game);
    EXPECT_TRUE(bot.PlayUntil([](const GameState& state) { return state.popups.empty(); }, 30))
        << bot.Describe();
    if (game->HasQuit()) game.Restart();
  }
}

TEST(ChaosTest, TheGameSurvivesRandomInputAndCanBePlayedOn) { PlayChaos(2, 5000); }

TEST(SoakChaosTest, AMillionFramesOfRandomInput) { PlayChaos(10, 33'334); }

}  // namespace
}  // namespace qb
