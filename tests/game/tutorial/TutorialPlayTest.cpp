#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "core/GameConfig.h"
#include "engine/json/Json.h"
#include "tests/support/ShopFloor.h"
#include "tools/bot/Bot.h"
#include "tutorial/TutorialManager.h"

namespace qb {
namespace {

// No step but the last, which lasts until the shop is complete, may take longer.
constexpr float kSecondsPerStep = 400;
constexpr float kSecondsPerShop = 3600;

int StepNow() { return TutorialManager::Instance()->CurrentTutorial(); }

bool IsHighlighting(const GameState& state) { return state.guide && state.guide->isOnScreen; }

// The cat holds what a step had it pick up, and the arrow leads on to where it goes.
bool IsCarryingOn(const GameState& state) {
  using enum E_TutorialType;
  const bool isStepOn = state.tutorial == Guide_Display || state.tutorial == Guide_DisplayBox;
  return isStepOn && !state.player.carrying.empty();
}

// The bot goes through the tutorial, and a test gets in its way.
class TutorialPlay : public ::testing::Test {
 protected:
  using Mischief = std::function<void()>;

  // Plays up to the last step. The mischief is done once at each step, and with `atHighlights`
  // also once at each button that is highlighted.
  void PlayLessons(const Mischief& mischief = {}, bool atHighlights = false) {
    FinishLoading(game);
    std::set<std::pair<int, int>> met;
    const auto meet = [&](const GameState& state) {
      const bool isAtButton = atHighlights && IsHighlighting(state);
      const int buttonRow = isAtButton ? static_cast<int>(state.guide->point.y) / 100 : -1;
      return met.emplace(StepNow(), buttonRow).second;
    };
    while (game->State().tutorial != E_TutorialType::Guide_WorldMapIcon) {
      Bot bot(*game);
      ASSERT_TRUE(bot.PlayUntil(meet, kSecondsPerStep))
          << "step " << StepNow() << ": " << bot.Describe();
      steps.insert(StepNow());
      if (mischief) mischief();
      ASSERT_THAT(game->State().clipped, ::testing::IsEmpty());
    }
    EXPECT_THAT(game->State().missing, ::testing::IsEmpty());
  }

  void PlayToNextShop() {
    Bot bot(*game);
    ASSERT_TRUE(
        bot.PlayUntil([](const GameState& state) { return state.stage == 2; }, kSecondsPerShop))
        << bot.Describe();
  }

  // How often each of the tutorial's milestones was sent.
  std::map<std::string, int> Milestones() {
    game->Quit();
    std::map<std::string, int> counts;
    std::ifstream events(game.folder / "events.jsonl");
    for (std::string line; std::getline(events, line);) {
      const std::string name = Json::Parse(line).value()["name"].Text();
      if (name.find("tutorial_") != std::string::npos) ++counts[name];
    }
    return counts;
  }

  void ExpectEachMilestoneOnce() {
    const std::map<std::string, int> counts = Milestones();
    EXPECT_EQ(counts.size(), 21U);
    EXPECT_THAT(counts, ::testing::Each(::testing::Pair(::testing::_, 1)));
  }

  void Kill() {
    game.KillAndRestart();
    FinishLoading(game);
  }

  // False when the cat cannot get there, or there is no such machine yet.
  bool FillHandsWith(int kind) {
    for (const GameState::Facility& maker : game->State().facilities) {
      if (!maker.output || maker.output->kind != kind) continue;
      return Bot(*game).WalkTo(maker.spots.at("product")) &&
             game->StepUntil(
                 [&] {
                   const GameState::Player cat = game->State(GameState::Detail::Floor).player;
                   return std::ranges::count(cat.carrying, kind) == cat.capacity;
                 },
                 20);
    }
    return false;
  }

  // Taps the prices on an upgrade screen, from the bottom up.
  void Squander(std::string_view hudButton) {
    if (!game->State().FindButton(hudButton)) return;
    game->Press(hudButton);
    game->Step(60);
    const std::vector<GameState::Button> buttons = game->State().buttons;
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
      if (button->name == "MoneyButton") game->Tap(button->rect.Center());
    }
    game->Back();
    game->Step(30);
  }

  TestGame game;
  std::set<int> steps;
};

TEST_F(TutorialPlay, LeadsToAShopWithStaffAndEveryButton) {
  ASSERT_NO_FATAL_FAILURE(PlayLessons());
  Bot(*game, {.buysUpgrades = false}).Play(2);

  const GameState state = game->State();
  EXPECT_EQ(state.staff, 2);
  for (const char* button :
       {"UpgradeButton", "FacilityButton", "AutoButton", "ShopButton", "WorldMapButton"}) {
    EXPECT_TRUE(state.FindButton(button)) << button;
  }
  ASSERT_TRUE(state.guide) << "the arrow goes on to the next purchase";
  EXPECT_NEAR(state.guide->point.x, NextSlot(state)->spots.at("purchase").x, 0.01);
}

TEST_F(TutorialPlay, SurvivesTheBackKeyAtEveryHighlight) {
  int presses = 0;
  PlayLessons(
      [&] {
        if (!IsHighlighting(game->State())) return;
        ++presses;
        game->Back();
        game->Step(40);
      },
      true);
  EXPECT_GE(presses, 8);
  EXPECT_EQ(game->State().staff, 2);
}

// A kill at each step that has the cat carry something on to the counter. Had its paws come back
// empty, one who does only as the arrow says would stand at the counter with nothing to give; and
// since the counter keeps nothing over a restart, the arrow must lead back for what it has lost.
TEST_F(TutorialPlay, LeadsOneWhoFollowsOnlyTheArrowThroughAKillAtEachCarryToTheTakings) {
  FinishLoading(game);
  std::vector<int> killedHolding;
  const auto isKillDue = [&](const GameState& state) {
    return state.tutorial == E_TutorialType::Guide_SellItem ||
           (IsCarryingOn(state) && steps.insert(StepNow()).second);
  };
  while (true) {
    Bot bot(*game, {.runsShop = false});
    ASSERT_TRUE(bot.PlayUntil(isKillDue, kSecondsPerStep)) << bot.Describe();
    if (game->State().tutorial == E_TutorialType::Guide_SellItem) break;

    const std::vector<int> carried = game->State().player.carrying;
    ASSERT_FALSE(carried.empty());
    killedHolding.push_back(carried.front());
    Kill();
    ASSERT_EQ(game->State().player.carrying, carried) << "step " << StepNow();
  }
  EXPECT_THAT(killedHolding, ::testing::ElementsAre(GameConfig::PizzaIndex, GameConfig::CokeIndex));

  Bot bot(*game, {.runsShop = false});
  const auto isTakingsCollected = [](const GameState& state) {
    return state.tutorial == E_TutorialType::Guide_WakeupCat;
  };
  EXPECT_TRUE(bot.PlayUntil(isTakingsCollected, kSecondsPerStep)) << bot.Describe();
}

using LongTutorialPlay = TutorialPlay;

TEST_F(LongTutorialPlay, EndsOnTheWorldMapAndSendsEachMilestoneOnce) {
  ASSERT_NO_FATAL_FAILURE(PlayLessons());
  Bot bot(*game, {.movesOn = false});
  ASSERT_TRUE(bot.PlayUntil(IsHighlighting, kSecondsPerShop)) << bot.Describe();
  EXPECT_EQ(game->State().points, game->State().totalPoints);

  ASSERT_NO_FATAL_FAILURE(PlayToNextShop());
  EXPECT_FALSE(game->State().tutorial);
  ExpectEachMilestoneOnce();
}

TEST_F(LongTutorialPlay, SurvivesAKillAtEveryStepAndHighlight) {
  ASSERT_NO_FATAL_FAILURE(PlayLessons([&] { Kill(); }, true));
  EXPECT_GE(steps.size(), 25U);
  ASSERT_NO_FATAL_FAILURE(PlayToNextShop());
  ExpectEachMilestoneOnce();
}

TEST_F(LongTutorialPlay, SurvivesHandsFullOfTheWrongThing) {
  int handfuls = 0;
  PlayLessons([&] {
    const bool wantsCola = game->State().tutorial == E_TutorialType::Guide_StackCoke;
    handfuls += FillHandsWith(wantsCola ? GameConfig::PizzaIndex : GameConfig::CokeIndex);
  });
  EXPECT_GE(handfuls, 8);
}

TEST_F(LongTutorialPlay, SurvivesMoneySpentElsewhere) {
  ASSERT_NO_FATAL_FAILURE(PlayLessons([&] {
    Squander("FacilityButton");
    Squander("UpgradeButton");
  }));
  EXPECT_GE(game->State().staff, 2);
}

// A restart puts the next slot on offer, whether the tutorial has come to it or not.
TEST_F(LongTutorialPlay, SurvivesAPlayerWhoIsAheadOfIt) {
  FinishLoading(game);
  for (int round = 0; round < 30 && game->State().points < 50; ++round) {
    const int points = game->State().points;
    Bot(*game, {.followsArrow = false})
        .PlayUntil([&](const GameState& state) { return state.points > points; }, 120);
    Kill();
  }
  ASSERT_GE(game->State().points, 50);
  PlayLessons();
}

}  // namespace
}  // namespace qb
