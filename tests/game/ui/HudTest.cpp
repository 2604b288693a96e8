/*
 * Checks what the heads-up display shows and when: its buttons, toasts, the stage clear popup,
 * automatic play, the ad banner, buff offers and the arrow at the player. The tests press buttons
 * by name or call the HUD directly, let the interface settle and then read the buttons, texts and
 * popups from the game's state. Ads are given a fixed outcome through the options, which are set
 * before a shop is entered. Shop changes recur because several rules hold for one stage alone.
 */
#include "characters/PlayerAI.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "tables/TableManager.h"
#include "tests/game/ui/InterfaceFixture.h"
#include "tutorial/TutorialArrow.h"
#include "ui/hud/ADBuffButton.h"

namespace qb {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Adds automatic play to the interface fixture: where it can be earned, how it is earned, and how
// to grant an item bound to one stage.
class HeadsUp : public InterfaceFixture {
 protected:
  static bool IsAuto() { return TheCat().GetPlayerAI().IsAuto(); }

  // Gives the player the shop item of that type that counts in this shop alone.
  static void GrantItem(E_Item type, int stage) {
    // The stage an item is for stands in its Value, so both type and stage must match; if no row
    // does, nothing is granted.
    for (const auto& [index, item] : TableManager::Item().mapTable) {
      if (item.Type == type && item.Value == stage) UserData::Instance()->AddItems(index, 1);
    }
  }

  void GoWhereAutoPlayIsEarned() {
    game.options.language = SystemLanguage::Thai;
    game.options.overrides = {"ads.outcome=reward"};
    GoToSecondShop();
    // Cuts the reward to 5 seconds so that a test can wait for its end. The tests below that wait
    // 5 and 7 seconds depend on this number.
    TableManager::Config_Setting().AutoRewardTime = 5;
  }

  // Goes the player's way: the button opens the offer, the ad is watched, and the reward is in
  // force once the popup has closed. Call GoWhereAutoPlayIsEarned first, as it fixes the outcome
  // of the ad.
  void EarnAutoPlay() {
    game->Press("AutoButton");
    Settle();
    game->Press("WatchButton");
    ASSERT_TRUE(game->StepUntil([] { return !Popups().IsPopup(); }, 10));
    Settle();
  }
};

TEST_F(HeadsUp, ShowsOnlyTheMenuToANewcomerAndEverythingInTheSecondShop) {
  const auto expectButtons = [&](bool areThere) {
    const GameState state = game->State();
    EXPECT_TRUE(state.FindButton("MenuButton"));
    for (const char* name :
         {"UpgradeButton", "FacilityButton", "AutoButton", "ShopButton", "WorldMapButton"}) {
      EXPECT_EQ(state.FindButton(name) != nullptr, areThere) << name;
    }
    EXPECT_THAT(state.clipped, IsEmpty());
    EXPECT_THAT(state.missing, IsEmpty());
  };
  expectButtons(false);
  GoToSecondShop();
  expectButtons(true);
}

TEST_F(HeadsUp, FurtherToastsTakeOverTheFirstSlot) {
  // There are three slots. Toasts 1 to 3 fill them, 4 replaces 1 and 5 replaces 4, so 2, 3 and 5
  // remain.
  for (const char* number : {"1", "2", "3", "4", "5"}) Hud().ShowToastMessage("Toast {0}", number);
  Settle();
  EXPECT_THAT(game->State().texts, IsSupersetOf({"Toast 2", "Toast 3", "Toast 5"}));
  game->Step(90);
  EXPECT_THAT(game->State().texts, Not(Contains("Toast 5")));
}

TEST_F(HeadsUp, CelebratesTheLastPointOnce) {
  GoToSecondShop();
  // Progress is shown after each purchase and once more at the end, so the finished stage is
  // reported twice in a row and a second popup would be noticed.
  const auto buyEverything = [](bool isLoad) {
    for (const Table_Stage_Data& row : TableManager::Stage().GetStageData()) {
      UserData::Instance()->UserStageData().SetFacilityRemainCost(row.Level, 0);
      Hud().ShowProgressStage(false, nullptr, isLoad);
    }
    Hud().ShowProgressStage(false, nullptr, isLoad);
  };
  buyEverything(false);
  game->Step(2);
  EXPECT_THAT(OpenPopups(), testing::ElementsAre("PopupStageClear"));
  EXPECT_THAT(game->State().texts, Contains("100/100"));
  game->Back();
  Settle();
  EXPECT_THAT(OpenPopups(), IsEmpty());

  // Another stage is needed, since the current one is already complete. With isLoad set, reaching
  // the full count must not celebrate.
  UserData::Instance()->ChangeConceptIndex(3);
  buyEverything(true);
  Settle();
  EXPECT_THAT(OpenPopups(), IsEmpty()) << "a stage that is loaded complete";
}

TEST_F(HeadsUp, RewardedAutoPlayRunsForItsTimeAndAlwaysSwitchesOn) {
  GoWhereAutoPlayIsEarned();
  // Automatic play is already on when the reward comes. A reward that merely toggled it would
  // switch it off here.
  Hud().AutoPlay(true);
  EarnAutoPlay();
  EXPECT_TRUE(IsAuto());

  // While the rewarded time runs, the button switches freely without a new ad. Part of the 5
  // seconds has gone by now, so waiting 5 more is enough to see the end.
  game->Press("AutoButton");
  EXPECT_FALSE(IsAuto());
  game->Press("AutoButton");
  EXPECT_TRUE(IsAuto());
  EXPECT_TRUE(game->StepUntil([] { return !IsAuto(); }, 5));
}

TEST_F(HeadsUp, AutoPlayBoughtMeanwhileOutlastsTheRewardedTime) {
  GoWhereAutoPlayIsEarned();
  EarnAutoPlay();
  // Bought while the reward is still running. Waiting 7 seconds goes past its 5, so automatic play
  // can only still be on because of the item.
  GrantItem(E_Item::Auto, 2);
  EXPECT_FALSE(game->StepUntil([] { return !IsAuto(); }, 7));
}

TEST_F(HeadsUp, TheAutoButtonRestsWithTheCatInTheNextShop) {
  SkipTo(game, {});
  // The reference is used again after the change of stage: the button stays the same object, so
  // its animation has to be reset along with the cat.
  const Animator& button = *Hud().AutoPlayerTransform().GetComponent<Animator>();
  game->Press("AutoButton");
  ASSERT_TRUE(button.GetBool("Play"));
  GoToStage(game, 2);
  EXPECT_FALSE(IsAuto());
  EXPECT_FALSE(button.GetBool("Play"));
}

TEST_F(HeadsUp, TheBannerStaysOutOfTheShopThatHasPaidForThat) {
  game.options.overrides = {"ads.outcome=close"};
  SkipTo(game, {});
  GrantItem(E_Item::RemoveAd, 2);
  // The item is for stage 2 but is granted in stage 1. The banner must go on entering 2 and come
  // back on returning to 1.
  for (const int stage : {1, 2, 1}) {
    GoToStage(game, stage);
    Settle();
    EXPECT_EQ(Scene::Instance()->Find("AdBanner") != nullptr, stage != 2) << stage;
  }
}

TEST_F(HeadsUp, TheBannerCoversNoControl) {
  // The screen is 1334 high with y growing downwards and the banner takes the lowest 64, so a
  // button may reach down to 1270 at most.
  constexpr float kBannerTop = 1334 - 64;
  game.options.overrides = {"ads.outcome=close"};
  GoToSecondShop();
  // The empty name stands for the display without a popup.
  for (const char* popup : {"", "PopupMainShop", "PopupUpgrade"}) {
    if (*popup) game->Open(popup);
    Settle();
    ASSERT_TRUE(Scene::Instance()->Find("AdBanner"));
    for (const GameState::Button& button : game->State().buttons) {
      // A popup's backdrop closes it wherever it is touched.
      if (button.name == "Dim") continue;
      EXPECT_LE(button.rect.max.y, kBannerTop) << popup << " " << button.name;
    }
  }
}

TEST_F(HeadsUp, ABuffButtonOpensItsOfferAndGoesWhenThatRunsOut) {
  SkipTo(game, {.level = 12});
  Settle();
  const auto buttons = Hud().GetNode().GetComponentsInChildren<ADBuffButton>();
  ASSERT_THAT(buttons, Not(IsEmpty()));
  const ADBuffButton& button = *buttons.front();
  game->Press(button.GetNode().name);
  Settle();
  EXPECT_THAT(OpenPopups(), testing::ElementsAre("PopupAdReward"));
  game->Back();

  // The offer has been running since before the popup was opened, so the full keep time is a
  // sufficient limit. The button is switched off and not destroyed, so its gauge can still be
  // read, and it must be full again for the next offer.
  const float keepTime = TableManager::Config_Setting().RewardAdKeepTime;
  ASSERT_TRUE(game->StepUntil([&] { return !button.IsActiveAndEnabled(); }, keepTime));
  EXPECT_EQ(button.GetNode().FindDescendant("Gauge")->GetComponent<Image>()->fillAmount, 1);
}

TEST_F(HeadsUp, PlayerArrowShowsTheWayOnlyToWhatIsOffScreen) {
  GoToSecondShop();
  Node& layer = Hud().InGameUITr_Front();
  const auto shownArrows = [&] { return layer.GetComponentsInChildren<TutorialArrow>(); };
  Hud().ActivateArrow();
  // The target is in view, so the player's arrow stays hidden. The one arrow counted is another
  // that the layer already holds; the player's makes it two.
  Hud().OnArrowUpdate({0, 0}, {1, 1});
  EXPECT_EQ(shownArrows().size(), 1);

  Hud().OnArrowUpdate({0, 0}, {0, 30});
  ASSERT_EQ(shownArrows().size(), 2);
  // The arrow sits 3 units from the player towards the target, here straight up, however far away
  // that is.
  EXPECT_LT(glm::distance(shownArrows()[0]->Tr().Position2D(), Vec2(0, 3)), 1e-3);

  // Near the top, the place is under the sentence of the tutorial.
  const float topEdge = Camera::Main()->VisibleArea().Size().y / 2;
  // Both targets lie 0.8 of the way to an edge and so are on screen, yet the upper one still gets
  // an arrow and the lower one does not.
  Hud().OnArrowUpdate({0, 0}, {0, topEdge * 0.8f});
  EXPECT_EQ(shownArrows().size(), 2);
  Hud().OnArrowUpdate({0, 0}, {0, -topEdge * 0.8f});
  EXPECT_EQ(shownArrows().size(), 1);

  // The arrow was hidden last; after a kill, activating shows a new one at once, without an
  // update.
  Hud().KillArrows();
  Hud().ActivateArrow();
  EXPECT_EQ(shownArrows().size(), 2);
}

}  // namespace

}  // namespace qb
