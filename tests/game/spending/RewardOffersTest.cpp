/*
 * Drives a running game through its rewarded offers: the pads for buffs and cash, the income for
 * time away, auto play and the gifts on a progress bar. The tests enter a stage through StartAt,
 * which makes advertisements pay out, and switch the outcome with LetAdvertisements where a closed
 * or failed one matters. Expected amounts come from the tables, and the results are read from the
 * purse, the open popups, the events and the measured stride of the cat.
 */
#include "characters/PlayerAI.h"
#include "core/GameConfig.h"
#include "stage/buffs/BuffArea.h"
#include "tests/game/spending/SpendingFixture.h"
#include "ui/hud/ADBuffButton.h"
#include "ui/popups/progress/StageProgressBar.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardOffersTest : public SpendingFixture {
 protected:
  // Null while no pad offers it.
  static BuffArea* PadOffering(E_BuffGroup group) {
    for (BuffArea* pad : TheStage().GetNode().GetComponentsInChildren<BuffArea>()) {
      if (pad->BuffType() == group && pad->IsOffering()) return pad;
    }
    return nullptr;
  }

  // Stands for an hour in the background, not a restart. The 90 frames after Resume give the game
  // time to bring up its popup before a test looks for it.
  void ComeBackAfterAnHour() {
    game->Pause();
    game->Skip(3600);
    game->Resume();
    game->Step(90);
  }
};

TEST_F(RewardOffersTest, ABuffIsTakenRunsOutAndIsOfferedAgain) {
  const Table_RewardAD_Data offer = TableManager::RewardAD().FindBuff(E_BuffGroup::PlayerSpeed);
  StartAt({.level = offer.ConditionValue - 1});
  const float stride = Stride();
  BuffArea* pad = PadOffering(E_BuffGroup::PlayerSpeed);
  ASSERT_TRUE(pad);
  TheCat().SetPosition(pad->GetNode().Position2D());
  ASSERT_TRUE(Await([] { return Popups().IsPopup(); }, 3));
  Settle();
  ExpectTexts({fmt::format("Run {}% faster!", offer.RewardValue),
               fmt::format("{} min", offer.RewardTime / 60)});
  // Closing the popup without watching must leave the speed as it was. The pad still offers, so
  // its button can open the popup again.
  Press("CloseButton");
  EXPECT_FLOAT_EQ(Stride(), stride);

  Tap(pad->AdBuffButton()->GetNode());
  Press("WatchButton");
  // Compares strides as a percentage: with a RewardValue of 50, the stride must be 150 percent of
  // the one before, give or take half a point.
  EXPECT_NEAR(100 * Stride() / stride, 100 + offer.RewardValue, 0.5);
  EXPECT_FALSE(PadOffering(E_BuffGroup::PlayerSpeed));
  EXPECT_THAT(Events("m_buff_gain", {"buff"}), ElementsAre("bottom_speed"));

  // Stops two seconds short, because the press and the stride above have already used some of the
  // buff's time. Three seconds more then lead past its end.
  game->Step((offer.RewardTime - 2) * kFramesPerSecond);
  EXPECT_NEAR(100 * Stride() / stride, 100 + offer.RewardValue, 0.5);
  game->Step(3 * kFramesPerSecond);
  EXPECT_FLOAT_EQ(Stride(), stride);

  const auto isOffered = [] { return PadOffering(E_BuffGroup::PlayerSpeed) != nullptr; };
  // Await returns as soon as the condition holds, so a false here means that the pad stayed empty
  // for the whole wait.
  EXPECT_FALSE(Await(isOffered, Config().RewardAdCoolTime - 5));
  EXPECT_TRUE(Await(isOffered, 15));
}

TEST_F(RewardOffersTest, TheMoneyOfferPaysWhatItShows) {
  const int nextLevel = TableManager::RewardAD().FindBuff(E_BuffGroup::PlayerPrice).ConditionValue;
  StartAt({.level = nextLevel - 1});
  ASSERT_TRUE(PadOffering(E_BuffGroup::PlayerPrice));
  Tap(PadOffering(E_BuffGroup::PlayerPrice)->AdBuffButton()->GetNode());
  const BigInt nextPrice = UserData::Instance()->UserStageData().GetFacilityCost(nextLevel);
  ExpectTexts({fmt::format("Get {} cash right away!", Short(nextPrice))});
  // Cash is paid at once, so this popup has no duration to show.
  EXPECT_FALSE(Part("Duration").IsActiveSelf());
  Press("WatchButton");
  EXPECT_EQ(Purse(), nextPrice);
}

TEST_F(RewardOffersTest, AnHourAwayPaysTwiceOnceOrNothing) {
  StartAt({.level = 6});
  ComeBackAfterAnHour();
  ExpectTexts({"Welcome Back!", Short(OfflineIncome(60))});
  // Back must not close this popup, since the button pressed next is still on it.
  game->Back();
  LetAdvertisements("close");
  Press("WatchButton");
  EXPECT_THAT(OpenPopups(), ElementsAre("PopupOfflineReward"));
  EXPECT_EQ(Purse(), 0);
  LetAdvertisements("reward");
  Press("WatchButton");
  EXPECT_EQ(Purse(), 2 * OfflineIncome(60));

  ComeBackAfterAnHour();
  // A failed advertisement pays the plain income, unlike a closed one, which paid nothing. The
  // purse goes from two hours' worth to three.
  LetAdvertisements("fail");
  Press("WatchButton");
  EXPECT_EQ(Purse(), 3 * OfflineIncome(60));
  EXPECT_EQ(UserData::Instance()->offlineRewardCount, 1);

  // The third hour is never collected. After the kill, neither the popup nor its money may come
  // back.
  ComeBackAfterAnHour();
  game->Tap({375, 150});
  game.KillAndRestart();
  FinishLoading(game);
  Settle();
  EXPECT_THAT(OpenPopups(), IsEmpty());
  EXPECT_EQ(Purse(), 3 * OfflineIncome(60));
}

TEST_F(RewardOffersTest, ABoughtBuffRaisesTheIncomeOfAClosedGame) {
  StartAt({.level = 6});
  UserData::Instance()->AddShopBuff(BuffId(E_BuffGroup::OfflineReward).index, 50, 1);
  UserData::Instance()->SetGoods(GoodsType::AdTicket, 5);
  game.Restart(3600);
  FinishLoading(game);
  game->Step(90);

  // With a ticket there is no advertisement to stand between two quick taps.
  const Vec2 button = ScreenPointOf(Part("WatchButton"));
  game->Tap(button);
  game->Tap(button);
  Settle();
  // The second tap must neither pay nor cost anything: one doubled income, raised by the 50
  // percent buff, for one ticket of five.
  EXPECT_EQ(Purse(), 2 * OfflineIncome(60, 1, 50));
  EXPECT_EQ(UserData::Instance()->GetGoods(GoodsType::AdTicket), 4);
}

TEST_F(RewardOffersTest, AutoPlayIsEarnedOnlyByAWatchedAdvertisement) {
  game.options.language = SystemLanguage::Indonesian;
  StartAt({.stage = 2, .level = 6});
  // The failed advertisement goes first, as auto play left on by a watched one would hide a wrong
  // result.
  for (const bool isWatched : {false, true}) {
    LetAdvertisements(isWatched ? "reward" : "fail");
    Press("AutoButton");
    EXPECT_THAT(TextOf(Part("Time")),
                testing::HasSubstr(fmt::format("{}", Config().AutoRewardTime / 60)));
    ExpectTexts();
    Press("WatchButton");
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(TheCat().GetPlayerAI().IsAuto(), isWatched);
  }
}

TEST_F(RewardOffersTest, AGiftOnTheProgressBarPaysOnceWhenReached) {
  StartAt({.level = 6});
  const std::vector<Table_StageReward_Data> gifts =
      *TableManager::StageReward().GetStageProgressRewards(1);
  // ConValue is a percentage of the bar, so 30 becomes a share of 0.3.
  const float share = static_cast<float>(gifts[0].ConValue) / 100;
  const GoodsType prize = GameConfig::GetGoodsType(gifts[0].RewardId1);
  const std::string xml = R"(<Use template="UI/Popups/Progress/Bar"/>)";
  StageProgressBar& bar = *Make(xml).GetComponent<StageProgressBar>();
  int collections = 0;
  bar.StartRoutine(bar.WaitInitProgress({}, [&] { ++collections; }));
  Settle();
  Node& gift = Part(bar.GetNode(), "Gift");
  EXPECT_NEAR(gift.LocalPosition().x, share * Part(bar.GetNode(), "Fill").Size().x, 0.01);

  // Just short of the gift, a tap opens a bubble with the amount and pays nothing. The bubble goes
  // away by itself.
  bar.SetGuageFill(share - 0.01f, {});
  EXPECT_FALSE(bar.GetCanRewardItem());
  Tap(gift);
  ExpectTexts({std::to_string(gifts[0].RewardValue1)});
  EXPECT_EQ(UserData::Instance()->GetGoods(prize), 0);
  Settle();
  EXPECT_FALSE(Part(gift, "Bubble").IsActiveSelf());

  // Reaching the share exactly is enough, and the second tap finds the gift already taken.
  bar.SetGuageFill(share, {});
  Tap(gift);
  Tap(gift);
  EXPECT_EQ(UserData::Instance()->GetGoods(prize), gifts[0].RewardValue1);
  EXPECT_FALSE(bar.GetRewardAble());

  bool wasSeenFilling = false;
  bar.SetGuageFill(1, [&](bool once) { wasSeenFilling = once; });
  bar.SetRewardItems();
  EXPECT_TRUE(wasSeenFilling);
  EXPECT_EQ(collections, gifts.size());

  game.Restart();
  FinishLoading(game);
  StageProgressBar& again = *Make(xml).GetComponent<StageProgressBar>();
  again.InitProgressRewards({});
  // The flag is still true from the first bar, so it turns false only if the callback runs and
  // reports that this filling was seen before.
  again.SetGuageFill(1, [&](bool once) { wasSeenFilling = once; });
  EXPECT_FALSE(wasSeenFilling);
  EXPECT_FALSE(again.GetRewardAble());
}

}  // namespace
}  // namespace qb
