/*
 * Exercises single widgets outside the screens they normally belong to: buttons, counters,
 * bubbles, a scrolling list, the bank button and the bare advertisement. Each test makes its
 * widget from a template or a prefab, drives it through touches, user data or its own methods, and
 * reads back texts, gauge or clicks. Goods live in the shared UserData, so a change there reaches
 * a widget without a call on it.
 */
#include "core/GameConfig.h"
#include "core/GameUtil.h"
#include "core/PrefabManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "services/TEMP_AD.h"
#include "tests/game/ui/InterfaceFixture.h"
#include "ui/bubbles/ProductsBubble.h"
#include "ui/bubbles/PurchaseBubble.h"
#include "ui/widgets/BankButton.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/GoodsElement.h"
#include "ui/widgets/LongClicker.h"

namespace qb {
namespace {

using testing::ElementsAre;

class Widgets : public InterfaceFixture {
 protected:
  // Gives the texts in the order in which they are found, so comparing the whole list also catches
  // a text too many.
  static std::vector<std::string> TextsOn(const Node& node) {
    std::vector<std::string> texts;
    for (const Text* text : node.GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
    return texts;
  }

  int clicks = 0;
};

TEST_F(Widgets, AdButtonLocksForASecondOnlyWithTickets) {
  Node& node = Make(R"(<Use template="UI/Button" name="Ad"/>)");
  node.GetComponent<CommonButton>()->AddListener(this, [this] { ++clicks; }, true);
  const auto doubleTap = [&] {
    game->Press("Ad");
    game->Press("Ad");
    // Returns the count and sets it back to zero, so each double tap is counted alone.
    return std::exchange(clicks, 0);
  };
  // Without tickets both presses count. With five, the second press falls within the lock, and
  // after 60 frames the button takes a press again.
  EXPECT_EQ(doubleTap(), 2);
  UserData::Instance()->SetGoods(GoodsType::AdTicket, 5);
  EXPECT_EQ(doubleTap(), 1);
  game->Step(60);
  EXPECT_EQ(doubleTap(), 1);
}

TEST_F(Widgets, HeldButtonRepeatsFasterAndStartsOverWhenLetGo) {
  // The wait of 0.5 seconds is 30 frames: after 29 there is no click yet, and by frame 66 there
  // are four. Letting go adds the fifth, and the 30 frames after it add none. The second round
  // shows that the full wait applies again.
  Node& node = Make(R"(<Use template="UI/Button"><LongClicker preTime="0.5" term="0.2"/></Use>)");
  node.GetComponent<CommonButton>()->AddListener(this, [this] { ++clicks; });
  for (int hold = 0; hold < 2; ++hold) {
    clicks = 0;
    game->Touch(TouchPhase::Down, {375, 667});
    game->Step(29);
    EXPECT_EQ(clicks, 0);
    game->Step(37);
    EXPECT_EQ(clicks, 4);
    game->Touch(TouchPhase::Up, {375, 667});
    game->Step(30);
    EXPECT_EQ(clicks, 5);
  }
}

TEST_F(Widgets, CounterFollowsOneKindOfGoods) {
  Node& node = Make(R"(<Use template="UI/Counter"/>)");
  GoodsElement& counter = *node.GetComponent<GoodsElement>();
  counter.SetGoods(GoodsType::Money);
  // Choosing the same kind again must leave the counter working as before.
  counter.SetGoods(GoodsType::Money);
  UserData::Instance()->SetGoods(GoodsType::Money, 1234);
  EXPECT_THAT(TextsOn(node), ElementsAre("1.23A"));

  counter.SetGoods(GoodsType::AdTicket);
  // The counter now follows tickets, so a change of money must no longer reach it.
  UserData::Instance()->SetGoods(GoodsType::Money, 7);
  EXPECT_THAT(TextsOn(node), ElementsAre("0"));
  counter.SetValue(-123456);
  // With tickets chosen, a large number is grouped and given two decimals, where money was
  // shortened to 1.23A.
  EXPECT_THAT(TextsOn(node), ElementsAre("-123,456.00"));
}

TEST_F(Widgets, OrderBubbleKeepsNothingOfAnEarlierOrder) {
  auto& bubble = *PrefabManager::Instance()->GetPrefab<ProductsBubble>(
      PrefabManager::KEY_Product_Bubble_Customer, Hud().InGameUITr_Front());
  const std::vector<int> kinds{GameConfig::PizzaIndex, GameConfig::CokeIndex};
  // Amounts and kinds are paired by position: two of the first kind and four of the second.
  bubble.SetProductList({2, 4}, kinds);
  bubble.ChangeCurrentCount(3, GameConfig::CokeIndex);
  EXPECT_THAT(TextsOn(bubble.GetNode()), ElementsAre("0 / 2", "3 / 4"));
  bubble.SetProductEcts(true);
  EXPECT_THAT(TextsOn(bubble.GetNode()), ElementsAre());
  // The new list has to bring the texts back after SetProductEcts hid them, start again from 0 and
  // leave out the kind whose amount is 0.
  bubble.SetProductList({3, 0}, kinds);
  EXPECT_THAT(TextsOn(bubble.GetNode()), ElementsAre("0 / 3"));
}

TEST_F(Widgets, PurchaseGaugeMovesInWholePercents) {
  auto& bubble = *PrefabManager::Instance()->GetPrefab<PurchaseBubble>(
      PrefabManager::KEY_PurchaseBubble, Hud().InGameUITr_Tile());
  const Image& gauge = *bubble.GetNode().FindDescendant("Gauge")->GetComponent<Image>();
  bubble.SetGuageMaxCost(1000);
  bubble.SetGuageRemainCost(250);
  bubble.SetGuageRemainCost(1);
  // A remainder of 250 out of 1000 fills 0.75 at once, but the next change is approached over
  // several frames. With 1 left, 99.9 percent is cut to 0.99, so the gauge does not look full
  // before everything is paid.
  EXPECT_FLOAT_EQ(gauge.fillAmount, 0.75f);
  Settle();
  EXPECT_FLOAT_EQ(gauge.fillAmount, 0.99f);

  // A maximum of zero gives no share to compute, so the gauge has to stay where it was.
  bubble.SetGuageMaxCost(0);
  bubble.SetGuageRemainCost(500);
  Settle();
  EXPECT_FLOAT_EQ(gauge.fillAmount, 0.99f);
}

TEST_F(Widgets, ADragThatBeginsOnAButtonScrollsAndDoesNotClick) {
  Node& list = Make(R"(<Node name="List" size="400">
    <ScrollView content="Content"/>
    <Node name="Content" size="400 1200">
      <Use template="UI/Button" name="Row" size="400 1200"><ScrollTouch/></Use>
    </Node>
  </Node>)");
  Node& row = *list.FindDescendant("Row");
  row.GetComponent<CommonButton>()->AddListener(this, [this] { ++clicks; });
  Settle();
  const float before = row.Position().y;
  // The first entry spells out the pair type, from which the plain braces after it take theirs.
  for (const auto& [phase, y] : {std::pair{TouchPhase::Down, 750.0f},
                                 {TouchPhase::Move, 700},
                                 {TouchPhase::Move, 600},
                                 {TouchPhase::Up, 600}}) {
    game->Touch(phase, {375, y});
    game->Step();
  }
  // The finger's y falls by 150 in all, and the row's y has to rise in answer.
  EXPECT_GT(row.Position().y, before);
  EXPECT_EQ(clicks, 0);

  // Gives the list time to come to rest. The tap then shows that the drag has not left the button
  // dead.
  game->Step(5 * kFramesPerSecond);
  game->Tap({375, 667});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ABankTakesEachFlightOfGoodsOnce) {
  Node& node = Make(R"(<Use template="UI/Button">
    <BankButton button="." buttonObject="Caption" reddot="Dot" iconTransform="Icon"
                effectArriveTransform="Icon"/>
    <Node name="Dot"/><Node name="Icon"/>
  </Use>)");
  auto& bank = *node.GetComponent<BankButton>();
  bank.Init(true);
  bank.SetApplyEvent([this] { ++clicks; });
  // The apply event is set once for both flights. The total has to go 1, 2; a handler left over
  // from the first flight would make it 3.
  for (const int flights : {1, 2}) {
    bank.ShowReceivedEffect(GoodsType::Money, 5, Hud().AutoPlayerTransform());
    game->Step(4 * kFramesPerSecond);
    EXPECT_EQ(clicks, flights);
  }
}

TEST_F(Widgets, TheBareAdvertisementAnswersItsLatestRequestOrTakesATicket) {
  Make(R"(<Use template="Local/TempAd"/>)", Scene::Instance()->Root());
  std::string answers;
  const auto ask = [&] {
    TEMP_AD::Instance()->ShowRewardAD(7, [&] { answers += '+'; }, [&] { answers += '-'; }, true);
    game->Step();
  };
  for (const char* button : {"FailButton", "SuccessButton"}) {
    // Also runs before the second request, and so shows that a failed advertisement leaves the
    // history untouched.
    EXPECT_LT(UserData::Instance()->userTimeData.GetADHistory(7), 0);
    ask();
    game->Press(button);
  }
  EXPECT_GT(UserData::Instance()->userTimeData.GetADHistory(7), 0);

  UserData::Instance()->SetGoods(GoodsType::AdTicket, 1);
  ask();
  // The first two answers came from the buttons, one for each request. The third came without a
  // press and cost the ticket.
  EXPECT_EQ(answers, "-++");
  EXPECT_EQ(UserData::Instance()->GetGoods(GoodsType::AdTicket), 0);
}

}  // namespace

}  // namespace qb
