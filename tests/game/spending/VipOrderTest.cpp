/*
 * Plays car orders at the drive-through window from the car's arrival to its payment or its
 * leaving. Each test starts the shop at the drive-through's level and waits for a car. Most then
 * step on the cashier spot, which opens the order popup, and fill the order with carried goods,
 * with goods put straight on the shelves, or through an advertisement. The expected sum is worked
 * out from the price table and the waiting car, so it has to be read before that car is gone. The
 * purse is compared with it afterwards.
 */
#include <set>

#include "core/CameraManager.h"
#include "core/GameConfig.h"
#include "stage/facilities/FacilityMaker.h"
#include "stage/facilities/FacilityPackageMaker.h"
#include "stage/facilities/FacilityVehicleCounter.h"
#include "stage/products/DonutsBox.h"
#include "stage/products/ProductStacker.h"
#include "tests/game/spending/SpendingFixture.h"
#include "tools/bot/Bot.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VipOrderTest : public SpendingFixture {
 protected:
  // Levels count from 1, so Visit takes one off to index the facility list of the game state.
  static constexpr int kOvenLevel = 3;
  static constexpr int kFountainLevel = 4;
  static constexpr int kPackerLevel = 10;
  static constexpr int kDriveThroughLevel = 11;

  void SetUp() override { StartAt({.level = kDriveThroughLevel}); }

  static FacilityVehicleCounter& Window() { return First<FacilityVehicleCounter>(); }
  // Reads the order held by the window at the moment of the call, so take it after AwaitCar and
  // before the car is paid.
  static int Ordered(int kind) { return Window().TargetCount().at(kind); }

  void AwaitCar() {
    // A car can take the whole spawn cool time to come, hence the limit is that time plus a
    // margin. The camera events must be over as well before a test starts to act.
    ASSERT_TRUE(
        Await([] { return Window().IsVehicleCustomerIn(); }, Config().VipSpawnCoolTime + 10));
    ASSERT_TRUE(Await([] { return !CameraManager::Instance()->IsCameraEvents(); }, 10));
  }

  // Walks there by the joystick, and stays a while.
  void Visit(int level, const std::string& spot, float seconds) {
    // The target is the spot's position as the game state reports it at this moment. The stay is
    // turned into frames, and a fraction of a frame is cut off.
    Bot bot(*game);
    bot.WalkTo(game->State().facilities.at(level - 1).spots.at(spot));
    game->Step(static_cast<int>(seconds * kFramesPerSecond));
  }

  void OpenSheet() {
    // The list of popups must hold the order sheet and nothing else, so another popup that is open
    // at this point fails the check.
    StandOn(Window(), "cashier");
    Settle();
    ASSERT_THAT(OpenPopups(), ElementsAre("PopupVip"));
  }

  // The shop's prices, and the car's tip.
  static int Profit(int multiple = 1) {
    // Needs a car at the window, because both the order and the tip rate come from it. The
    // fraction is cut only after the multiple is applied: a single profit of 151.5 gives 151, but
    // doubled it gives 303 and not 302. That is why tests call Profit(2) instead of doubling
    // Profit().
    const Table_Stage_Base_Data& prices = TheStage().StageBaseData();
    const double price = prices.PizzaBoxPrice * Ordered(GameConfig::PizzaPackageIndex) +
                         prices.CokePrice * Ordered(GameConfig::CokeIndex);
    return static_cast<int>(multiple * price *
                            (1 + Window().CurrentVehicle()->CustomerData().TipRate / 100));
  }

  void AwaitPayment() {
    // The car's going is the sign that the order is settled. The two seconds after it let the
    // money arrive, and would also let a second payment show up in the purse.
    ASSERT_TRUE(Await([] { return !Window().CurrentVehicle(); }, 10));
    game->Step(2 * kFramesPerSecond);
  }
};

TEST_F(VipOrderTest, GoesFromOvenToBoxToCarAndPaysOnce) {
  AwaitCar();
  const ProductStacker& boxes = *Window().ProductsStacker().front();
  // One trip may not bring enough boxes, so the round from oven to packer to window is repeated
  // until the shelf covers the order. The limit of three keeps a broken chain from looping for
  // ever; the checks below then fail instead.
  for (int armfuls = 0;
       armfuls < 3 && boxes.CurrentProductCount() < Ordered(GameConfig::PizzaPackageIndex);
       ++armfuls) {
    Visit(kOvenLevel, "product", 2);
    Visit(kPackerLevel, "input", 2);
    // The packer works only while the cat stands on this spot, so the stay here is longer than at
    // the spots where goods just change hands.
    Visit(kPackerLevel, "maker", 7);
    Visit(kPackerLevel, "output", 2);
    Visit(kDriveThroughLevel, "product", 2);
  }
  const ProductStacker& drinks = *Window().ProductsStacker().back();
  for (int armfuls = 0;
       armfuls < 3 && drinks.CurrentProductCount() < Ordered(GameConfig::CokeIndex); ++armfuls) {
    Visit(kFountainLevel, "product", 2);
    Visit(kDriveThroughLevel, "product", 2);
  }
  // The trips may bring more than was ordered, so the shelf is compared with its own earlier count
  // and not with zero.
  const int stock = boxes.CurrentProductCount();
  const int profit = Profit();
  Visit(kDriveThroughLevel, "cashier", 2);
  ExpectTexts({"VIP Order", std::to_string(profit)});
  // The ordered boxes are already off the shelf while the sheet is open, before anything has been
  // collected.
  EXPECT_EQ(boxes.CurrentProductCount(), stock - Ordered(GameConfig::PizzaPackageIndex));

  // The point is looked up once and tapped twice, so the second tap falls on the same place
  // whatever the first one did to the button. The purse must still hold a single profit.
  const Vec2 collect = ScreenPointOf(Part("CollectButton"));
  game->Tap(collect);
  game->Tap(collect);
  AwaitPayment();
  EXPECT_EQ(Purse(), profit);
  EXPECT_THAT(OpenPopups(), IsEmpty());
}

// A pooled product may still carry the value of the bill that it once was; the car pays for its
// order, and not for that.
TEST_F(VipOrderTest, PaysWhatTheSheetSaysWhateverTheProductsOnceWere) {
  AwaitCar();
  std::set<int> stocked;
  for (ProductStacker* stack : Window().ProductsStacker()) {
    const int kind = stack->CurrentProductIndex;
    // Two stacks can hold the same kind. The set lets only the first of them be filled, so the
    // window gets the ordered number once and not once per stack.
    if (!stocked.insert(kind).second) continue;
    for (int i = 0; i < Ordered(kind); ++i) {
      // A packed box is spawned through its own class, the other kinds through the general Spawn.
      Product& product = kind == GameConfig::PizzaPackageIndex
                             ? *DonutsBox::Spawn(stack->GetNode())
                             : Product::Spawn(kind, stack->GetNode());
      // If the payment were added up from the products, this sum would show in the purse in place
      // of the profit.
      product.price = kFortune;
      stack->Push(&product, false, false);
    }
  }
  const int profit = Profit();
  OpenSheet();
  ASSERT_TRUE(Await([&] { return game->State().FindButton("CollectButton"); }, 5));
  Press("CollectButton");
  AwaitPayment();
  EXPECT_EQ(Purse(), profit);
}

TEST_F(VipOrderTest, AdvertisementsFillTheOrderAndDoubleIt) {
  AwaitCar();
  OpenSheet();
  // Taken while the car is still there, since AwaitPayment returns only after it has left.
  const int doubled = Profit(2);
  ExpectTexts({fmt::format("0/{}", Ordered(GameConfig::CokeIndex))});
  // A failed advertisement must leave the order unfilled, so there is still nothing to collect.
  // The same button then works once an advertisement gives its reward.
  LetAdvertisements("fail");
  Press("FillButton");
  EXPECT_FALSE(game->State().FindButton("CollectButton"));
  LetAdvertisements("reward");
  Press("FillButton");

  // The fill outlasts a walk round the shop.
  Press("CloseButton");
  // The cat has to leave the cashier spot before stepping on it can open the sheet again.
  // CollectTwiceButton is then pressed without a second fill.
  TheStage().SetPlayerStartPoint();
  Settle();
  OpenSheet();
  Press("CollectTwiceButton");
  AwaitPayment();
  EXPECT_EQ(Purse(), doubled);
}

TEST_F(VipOrderTest, TheCarWaitsForAnAdvertisementThatIsPlaying) {
  AwaitCar();
  OpenSheet();
  const int doubled = Profit(2);
  Press("FillButton");
  // Lets the car's time run down to its last second before the advertisement starts. The doubled
  // payment may take up to 15 seconds, far longer than the time left, so it arrives only if the
  // car is held meanwhile.
  ASSERT_TRUE(
      Await([] { return Window().CurrentVehicle()->remainingTime <= 1; }, Config().VipOrderTime));
  LetAdvertisements("ask");
  Press("CollectTwiceButton");
  EXPECT_TRUE(Await([&] { return Purse() == doubled; }, 15)) << Purse();
}

TEST_F(VipOrderTest, ASheetThatWaitedTooLongIsNeverShown) {
  AwaitCar();
  // The upgrade popup is opened first, so the order sheet has to queue behind it. The car's time
  // runs out during that wait, and closing the popup must not bring up a sheet for a car that has
  // gone.
  Press("UpgradeButton");
  StandOn(Window(), "cashier");
  ASSERT_TRUE(Await([] { return !Window().IsVehicleCustomerIn(); }, Config().VipOrderTime + 5));
  Press("CloseButton");
  EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(VipOrderTest, OneLeftToRunOutPaysNothingNowOrLater) {
  AwaitCar();
  OpenSheet();
  Press("FillButton");
  ASSERT_TRUE(Await([] { return !Window().IsVehicleCustomerIn(); }, Config().VipOrderTime + 5));
  // The order was filled, but its time is up before this tap, so the tap must earn nothing.
  game->Tap(ScreenPointOf(Part("CollectButton")));
  AwaitPayment();
  EXPECT_THAT(OpenPopups(), IsEmpty());
  EXPECT_EQ(Purse(), 0);

  // The next sheet waits behind another popup, and then shows its own car's order, unfilled.
  TheStage().SetPlayerStartPoint();
  AwaitCar();
  Press("UpgradeButton");
  StandOn(Window(), "cashier");
  Settle();
  Press("CloseButton");
  Settle();
  // The profit is computed anew from the second car. The offer to fill the order shows that the
  // fill bought for the first car was not carried over.
  ExpectTexts({std::to_string(Profit()), "Fill the order"});
}

}  // namespace
}  // namespace qb
