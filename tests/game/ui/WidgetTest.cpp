#include "core/GameConfig.h"
#include "core/GameUtil.h"
#include "core/PrefabManager.h"
#include "engine/ui/Text.h"
#include "tests/game/ui/InterfaceFixture.h"
#include "ui/bubbles/ProductsBubble.h"
#include "ui/bubbles/PurchaseBubble.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/GoodsElement.h"
#include "ui/widgets/LongClicker.h"

namespace qb {
namespace {

using testing::ElementsAre;

class Widgets : public InterfaceFixture {
 protected:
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
    return std::exchange(clicks, 0);
  };
  EXPECT_EQ(doubleTap(), 2);
  UserData::Instance()->SetGoods(GoodsType::AdTicket, 5);
  EXPECT_EQ(doubleTap(), 1);
  game->Step(60);
  EXPECT_EQ(doubleTap(), 1);
}

TEST_F(Widgets, HeldButtonRepeatsFasterAndStartsOverWhenLetGo) {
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
  counter.SetGoods(GoodsType::Money);
  UserData::Instance()->SetGoods(GoodsType::Money, 1234);
  EXPECT_THAT(TextsOn(node), ElementsAre("1.23A"));

  counter.SetGoods(GoodsType::AdTicket);
  UserData::Instance()->SetGoods(GoodsType::Money, 7);
  EXPECT_THAT(TextsOn(node), ElementsAre("0"));
  counter.SetValue(-123456);
  EXPECT_THAT(TextsOn(node), ElementsAre("-123,456.00"));
}

TEST_F(Widgets, OrderBubbleKeepsNothingOfAnEarlierOrder) {
  auto& bubble = *PrefabManager::Instance()->GetPrefab<ProductsBubble>(
      PrefabManager::KEY_Product_Bubble_Customer, Hud().InGameUITr_Front());
  const std::vector<int> kinds{GameConfig::PizzaIndex, GameConfig::CokeIndex};
  bubble.SetProductList({2, 4}, kinds);
  bubble.ChangeCurrentCount(3, GameConfig::CokeIndex);
  EXPECT_THAT(TextsOn(bubble.GetNode()), ElementsAre("0 / 2", "3 / 4"));
  bubble.SetProductEcts(true);
  EXPECT_THAT(TextsOn(bubble.GetNode()), ElementsAre());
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
  EXPECT_FLOAT_EQ(gauge.fillAmount, 0.75f);
  Settle();
  EXPECT_FLOAT_EQ(gauge.fillAmount, 0.99f);

  bubble.SetGuageMaxCost(0);
  bubble.SetGuageRemainCost(500);
  Settle();
  EXPECT_FLOAT_EQ(gauge.fillAmount, 0.99f);
}

}  // namespace

}  // namespace qb
