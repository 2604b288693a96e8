/*
 * Checks the rules of the tutorial one at a time, without a bot: which steps can be cleared and
 * when, what a restart brings back, how long a sentence stays and what a highlight leaves within
 * reach. The tests call TutorialManager directly and read the outcome from the game's state or the
 * saved user data. The last ones hold the tutorial table against the lookup by type and against
 * the facilities its arrows point to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GameUtil.h"
#include "core/PrefabManager.h"
#include "tests/support/ShopFloor.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialSelectUI.h"
#include "ui/hud/UIManager.h"

namespace qb {
namespace {

using ::testing::Contains;
using ::testing::Not;

// Every test begins in a freshly loaded shop with the tutorial at its first step, Control. After a
// restart the test must call Start itself before it looks at the tutorial again.
class TutorialRules : public ::testing::Test {
 protected:
  using enum E_TutorialType;

  TutorialRules() { Start(); }

  void Start() {
    FinishLoading(game);
    game->Step(2);
  }
  static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }
  static bool IsCleared(E_TutorialType type) {
    return UserData::Instance()->userTutorialData.IsTutorialCleared(type);
  }

  TestGame game;
};

TEST_F(TutorialRules, OnlyTheFirstStepAndThoseMarkedForItCanBeCleared) {
  // Control is the current step, so a later one is refused. The same call with the last flag set
  // goes through for Guide_StackCoke, and Open_Counter needs no flag; neither moves the tutorial
  // on from Control.
  Tutorial().ClearTutorial(Guide_StackPizza);
  EXPECT_FALSE(IsCleared(Guide_StackPizza));

  Tutorial().ClearTutorial(Guide_StackCoke, -1, false, true);
  Tutorial().ClearTutorial(Open_Counter);
  EXPECT_TRUE(IsCleared(Guide_StackCoke));
  EXPECT_TRUE(IsCleared(Open_Counter));
  EXPECT_EQ(Tutorial().CurrentTutorialType(), Control);

  // The level picks out one target: clearing 9 leaves 7 to be bought.
  Tutorial().ClearTutorial(Open_Table_2, 9);
  EXPECT_FALSE(Tutorial().IsFacilityTutoTarget(9));
  EXPECT_TRUE(Tutorial().IsFacilityTutoTarget(7));

  game->Tap({375, 900});
  EXPECT_EQ(Tutorial().CurrentTutorialType(), Open_FrontDoor);
}

TEST_F(TutorialRules, ASkippedStepComesBackAfterTheNextLoad) {
  std::vector<E_TutorialType> completed;
  // The first call completes Control and moves on, so the second finds another step current and
  // must not call back. That is why one entry is expected from two calls.
  for (int i = 0; i < 2; ++i) {
    Tutorial().ClearTutorial(Control, -1, true, false,
                             [&](E_TutorialType type) { completed.push_back(type); });
  }
  EXPECT_THAT(completed, ::testing::ElementsAre(Control));
  EXPECT_EQ(game->State().tutorial, Open_FrontDoor);

  // Skipping moves on only in the running game and is not kept, so the load begins at Control
  // again.
  game.Restart();
  Start();
  EXPECT_EQ(game->State().tutorial, Control);
}

TEST_F(TutorialRules, TheSentenceStaysForFiveSeconds) {
  const std::string sentence =
      GameUtil::GetDes(TableManager::Tutorial().GetData(Control).Description);
  // Start has already stepped 2 frames, so the checks fall at 292 and 322, on either side of the
  // 300 frames that make five seconds at sixty a second.
  game->Step(290);
  EXPECT_THAT(game->State().texts, Contains(sentence));
  game->Step(30);
  EXPECT_THAT(game->State().texts, Not(Contains(sentence)));
}

TEST_F(TutorialRules, AHighlightLeavesOneButtonAndMayPassThePressOn) {
  Node* menuButton = UIManager::Instance()->GetNode().FindDescendant("MenuButton");
  int completions = 0;
  const auto highlight = [&](bool isStencilClick) {
    Tutorial().ShowTutorialUI(Guide_SellBox, menuButton, isStencilClick, 0,
                              [&](E_TutorialType) { ++completions; });
    // In the frame of the call nothing can be pressed, not even the highlighted button; it becomes
    // available within the next 15 frames.
    EXPECT_THAT(game->State().buttons, ::testing::IsEmpty());
    game->Step(15);
    return game->State();
  };

  GameState state = highlight(false);
  ASSERT_EQ(state.buttons.size(), 1U);
  EXPECT_EQ(state.buttons[0].name, "MenuButton");
  EXPECT_TRUE(state.buttons[0].rect.Contains(state.guide.value().point));

  // The first highlight was never tapped, so the one completion counted below belongs to this one.
  state = highlight(true);
  game->Tap(state.guide.value().point);
  game->Step(2);
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(game->State().popups, ::testing::IsEmpty());
}

TEST_F(TutorialRules, AHighlightShowsOnlyTheMarkThatItIsAskedFor) {
  using Mark = TutorialSelectUI::E_GuideType;
  const UIManager& hud = *UIManager::Instance();
  auto& overlay = *PrefabManager::Instance()->GetPrefab<TutorialSelectUI>(
      PrefabManager::KEY_UI_Tutorial_SelectUI, hud.FrontPopupTransform());
  const auto isShown = [&](std::string_view part) {
    return overlay.GetNode().FindDescendant(part)->IsActiveInHierarchy();
  };
  // Both arrows share the part named Arrow, so it must show for either of them and the finger for
  // the hand alone. The same overlay is used again each time, which also proves that the mark of
  // the round before is taken away.
  for (const auto mark : {Mark::Hand, Mark::LeftArrow, Mark::DownArrow}) {
    overlay.Activate();
    overlay.ShowUI({.selectArea = hud.GetNode().FindDescendant("MenuButton"), .guideType = mark});
    game->Step(2);
    EXPECT_EQ(isShown("Finger"), mark == Mark::Hand);
    EXPECT_EQ(isShown("Arrow"), mark != Mark::Hand);
  }
  EXPECT_THAT(game->State().missing, ::testing::IsEmpty());
}

TEST_F(TutorialRules, TheSecondShopHasNoTutorial) {
  // The stage must be opened and made current before the restart, for the load decides whether a
  // tutorial runs. In this shop steps count as cleared though none was played, so nothing that
  // waits for one is held up.
  UserData::Instance()->OpenNewStage(2);
  UserData::Instance()->ChangeConceptIndex(2);
  game.Restart();
  Start();

  EXPECT_EQ(game->State().stage, 2);
  EXPECT_FALSE(Tutorial().IsTutoRunning());
  EXPECT_FALSE(TutorialManager::IsTutorialEnabled());
  EXPECT_TRUE(IsCleared(Guide_UpgradePlayer));
}

TEST_F(TutorialRules, ATypeIsLookedUpByItsFirstRowOrElseByNone) {
  EXPECT_EQ(Tutorial().GetCachedTutorialDataByType(Guide_Display).Index, 9);
  // Asked twice on purpose: a repeated lookup must give the same row as the first. A type without
  // a row gives a row with Index 0, not an error.
  EXPECT_EQ(Tutorial().GetCachedTutorialDataByType(Guide_Display).Index, 9);
  EXPECT_EQ(Tutorial().GetCachedTutorialDataByType(Guide_PizzaBoxDisplayPizza).Index, 0);
  EXPECT_TRUE(TutorialManager::IsTutorialEnabled());
}

// The table gives the arrows as offsets, which a change of a facility's template would leave
// behind.
TEST_F(TutorialRules, EveryArrowHangsOverASpotOfItsFacility) {
  const GameState state = game->State();
  for (const auto& [index, step] : TableManager::Tutorial().mapTable) {
    // Steps without an arrow have no offset to check, and Guide_WakeupCat is left out of this
    // rule.
    if (!step.IsArrow || step.Type == Guide_WakeupCat) continue;
    const Vec2 tip =
        TheStage().GetFacilityByLevel(step.Level)->GetNode().Position2D() + Vec2(step.ArrowVector);
    EXPECT_TRUE(std::ranges::any_of(state.facilities.at(step.Level - 1).spots,
                                    [&](const auto& spot) {
                                      // The tip must hang 0.4 to 1.1 above a spot and less than
                                      // 0.1 to its side. For a spot at (2, 1), a tip at (2.05,
                                      // 1.8) passes, while (2, 1.3) is only 0.3 above and fails.
                                      const Vec2 above = tip - spot.second;
                                      return std::abs(above.x) < 0.1f && above.y > 0.4f &&
                                             above.y < 1.1f;
                                    }))
        << "step " << index;
  }
}

}  // namespace
}  // namespace qb
