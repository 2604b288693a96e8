/*
 * Goes between shops through the world map and checks what belongs to one shop and what is shared.
 * Travel takes the route a player takes, from the map button to the loaded shop, and DescribeShop
 * condenses a shop into a string that can be compared after a return. Other tests cover the lock
 * on the next shop, the income that each shop gathers while time is skipped, and the popup that
 * offers a choice of shops.
 */
#include "tests/game/spending/SpendingFixture.h"
#include "tools/bot/Bot.h"
#include "ui/popups/worldmap/PopupWolrdMapSelect.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WorldMapTest : public SpendingFixture {
 protected:
  // The button is "OpenButton" for a shop's first visit and "EnterButton" for a shop that is
  // already open. The new shop has finished loading when this returns, so its state can be read at
  // once.
  void Travel(std::string_view shop, std::string_view button) {
    Press("WorldMapButton");
    Press(shop);
    ExpectTexts();
    game->Press(button);
    FinishLoading(game);
    CloseOffers();
  }

  // What must be the same after a visit elsewhere.
  std::string DescribeShop() {
    // Money is left out, and the test compares the purse by itself. The facilities are listed in
    // order with state and remaining cost, so one that is half paid makes a difference too.
    const GameState state = game->State();
    std::string text = fmt::format("stage {}, {} points, {} staff, speed {}, owed:", state.stage,
                                   state.points, state.staff, TheCat().CurrentPlayerSpeed());
    for (const GameState::Facility& facility : state.facilities) {
      text += fmt::format(" {} {}", EnumName(facility.state), facility.remaining);
    }
    return text;
  }
};

TEST_F(WorldMapTest, TheSecondShopIsOpenedLeftAndEnteredAgain) {
  StartAt({.money = kFortune});
  Press("FacilityButton");
  Press("MoneyButton");
  Press("CloseButton");
  Press("UpgradeButton");
  // Index 1 is the second row of the upgrade list. The speed is read after this purchase, to be
  // compared with the speed in the other shop.
  Tap(Part(*Part("Rows").Children()[1], "MoneyButton"));
  Press("CloseButton");
  const std::string pizzeria = DescribeShop();
  ASSERT_THAT(pizzeria, testing::StartsWith("stage 1, 100 points, 1 staff"));
  const float trainedSpeed = TheCat().CurrentPlayerSpeed();

  Press("WorldMapButton");
  EXPECT_TRUE(Part("Shop2/Point").IsActiveSelf());
  EXPECT_FALSE(Part("Shop3").IsActiveSelf());
  ExpectTexts({"World Map"});
  Press("CloseButton");
  Travel("Shop2", "OpenButton");
  // Without upgrades the second shop keeps its staff at 0, which the description below relies on.
  Bot bot(*game, {.buysUpgrades = false});
  ASSERT_TRUE(bot.PlayUntil([](const GameState& state) { return state.points >= 15; }, 90))
      << bot.Describe();
  // The cat is taken back to the start and the shop runs on for 60 frames, so that the description
  // is not made in the middle of a payment.
  TheStage().SetPlayerStartPoint();
  game->Step(60);
  const std::string chickenShop = DescribeShop();
  ASSERT_THAT(chickenShop, testing::ContainsRegex("^stage 2, .* 0 staff"));
  // The speed trained in the first shop does not come along to the second.
  EXPECT_LT(TheCat().CurrentPlayerSpeed(), trainedSpeed);
  const BigInt money = Purse();

  // Each shop is entered once more, so both descriptions are checked after the other shop has been
  // in play. The purse has to survive both journeys.
  Travel("Shop1", "EnterButton");
  EXPECT_EQ(DescribeShop(), pizzeria);
  Travel("Shop2", "EnterButton");
  EXPECT_EQ(DescribeShop(), chickenShop);
  EXPECT_EQ(Purse(), money);
}

TEST_F(WorldMapTest, TheNextShopStaysShutUntilThisOneIsComplete) {
  StartAt({.stage = 2, .level = 6});
  Press("WorldMapButton");
  EXPECT_FALSE(Part("Shop1/Here").IsActiveSelf());
  EXPECT_TRUE(Part("Shop2/Here").IsActiveSelf());
  EXPECT_FALSE(Part("Shop3/Point").IsActiveSelf());
  Press("Shop3");
  ExpectTexts({"Complete your current shop first."});
  // The tap must neither open the third shop in the save nor move the player there.
  Tap(Part("OpenButton"));
  EXPECT_FALSE(UserData::Instance()->IsOpenStage(3));
  EXPECT_EQ(game->State().stage, 2);

  // A single Back closes the map together with its confirmation panel, and the panel must not be
  // showing when the map is opened again.
  game->Back();
  Settle();
  EXPECT_THAT(OpenPopups(), IsEmpty());
  Press("WorldMapButton");
  EXPECT_FALSE(Part("PopupWolrdMapSelectConfirm").IsActiveSelf());
}

TEST_F(WorldMapTest, EachShopHasItsOwnIncomeToRaiseAndCollect) {
  StartAt({.stage = 2, .level = 6});
  // 600 seconds are ten minutes, which is where the 10 in the OfflineIncome calls comes from.
  game->Skip(600);
  Press("WorldMapButton");
  Press("Shop1");
  // The texts give the income per minute at level 1 and at level 2, then what ten minutes have
  // gathered against the most that can gather. That limit is kept in seconds, so it is divided by
  // 60.
  ExpectTexts(
      {"100/100", "Level.1", "+" + Short(OfflineIncome(1)) + "/m", "Level.2",
       "+" + Short(OfflineIncome(1, 2)) + "/m",
       Short(OfflineIncome(10)) + "/" + Short(OfflineIncome(Config().OfflineRewardMaxTime / 60))});
  const int lastLevel = TableManager::OfflineReward().Find(1).MaxLevel;
  // The shop starts at level 1, so this is one tap more than the way to the top needs. With a last
  // level of 5, four taps reach it and the fifth must change nothing.
  for (int i = 0; i < lastLevel; ++i) Tap(Part("LevelUpButton"));
  ExpectTexts({fmt::format("Level.{}", lastLevel), "Max"});
  Press("CloseButton");
  // The new level counts for the ten minutes that have already passed, and only for the shop that
  // was raised.
  EXPECT_EQ(TextOf(Part("Shop1/Amount")), Short(OfflineIncome(10, lastLevel)));
  EXPECT_EQ(TextOf(Part("Shop2/Amount")), Short(OfflineIncome(10)));
  ExpectTexts();

  Press("Shop1");
  LetAdvertisements("fail");
  Press("CollectButton");
  // A failed advertisement pays nothing but leaves the income in place. The rewarded one then pays
  // it twice over, and the button goes away because nothing is left.
  EXPECT_EQ(Purse(), 0);
  LetAdvertisements("reward");
  Press("CollectButton");
  EXPECT_EQ(Purse(), 2 * OfflineIncome(10, lastLevel));
  EXPECT_FALSE(game->State().FindButton("CollectButton"));
}

TEST_F(WorldMapTest, TheSelectionOffersTheShopsNotYetOpened) {
  const int lastLevel = TableManager::Stage().GetStageData(1).back().Level;
  // One facility short of complete, so the popup must refuse at first.
  StartAt({.level = lastLevel - 1});
  auto& popup = *Popups().FixedPopup<PopupWolrdMapSelect>();
  int chosen = 0;
  const auto choose = [&](int, E_Stage_Concept, int stage) { chosen = stage; };
  popup.ShowWolrdMapSelectPopup(2, choose);
  Settle();
  ExpectTexts({"Complete your current shop first."});
  EXPECT_FALSE(game->State().FindButton("Card2"));

  // With no cost left on the last facility the shop counts as complete. The popup is shown again
  // afterwards so that it takes in the change.
  UserData::Instance()->UserStageData().SetFacilityRemainCost(lastLevel, 0);
  popup.ShowWolrdMapSelectPopup(2, choose);
  Settle();
  ExpectTexts();
  // The shop already open is not offered. Choosing another one hands its number to the callback
  // and closes the popup.
  EXPECT_FALSE(game->State().FindButton("Card1"));
  Press("Card3");
  EXPECT_EQ(chosen, 3);
  EXPECT_FALSE(popup.GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace qb
