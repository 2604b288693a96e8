/*
 * Has a bot play the opening of the first shop and checks the money by double entry. The Auditor
 * watches products move and adds up what they should bring in, while EverythingEarned adds up what
 * the player has, has spent and can still pick up; the two must differ by just the starting money.
 * At each milestone the game is restarted, and the shop must come back as it was. The Auditor has
 * to see every frame in between, and has to be told of a restart through ForgetProducts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "characters/Customer.h"
#include "core/GameConfig.h"
#include "stage/facilities/FacilityMaker.h"
#include "stage/facilities/FacilityTable.h"
#include "stage/facilities/FacilityTrashCan.h"
#include "stage/products/Product.h"
#include "stage/products/ProductStacker.h"
#include "tests/support/ShopFloor.h"
#include "tools/bot/Bot.h"

namespace qb {
namespace {

using ::testing::IsEmpty;

// Follows every pizza and cola from frame to frame, and works out from that alone what the shop
// must have earned.
class Auditor {
 public:
  // Call this after each frame. What a product did is read from two neighbouring frames, so a
  // skipped frame can hide a sale or make a product seem to vanish.
  void Audit() {
    if (!GameScene::Instance()->currentStage) return;
    FollowProducts();
    CheckStacks();
  }
  // Products are not saved, but for what the cat carries: once the shop is back, that must be in
  // its hands again, made anew, and nothing more.
  void ForgetProducts(const std::vector<int>& carriedBefore) {
    // The pointers from before the restart mean nothing now; left in place, they would be reported
    // as vanished products.
    _places.clear();
    std::vector<int> carried;
    // The order counts too: hands are read in turn and each stack from its start, and the list
    // must equal the one noted before the restart. What is found is entered as Shop, the place
    // PlaceOf gives for the cat's hands, or the next audit would say that it came from nowhere.
    for (const ProductStacker* hand : TheCat().ProductStackers()) {
      for (const Product* product : hand->StackProducts()) carried.push_back(product->productIndex);
      for (const Product* product : hand->GetNode().GetComponentsInChildren<Product>())
        _places[product] = Place::Shop;
    }
    if (carried != carriedBefore) faults.insert("what the cat carried changed at a restart");
  }

  BigInt due = 0;
  int sold = 0;
  int eaten = 0;
  std::set<std::string> faults;

 private:
  // In the order a product passes through them. FollowProducts compares these values, and a step
  // backwards means that the object has begun a new life, so keep the order when adding a place.
  enum class Place { Maker, Shop, Customer, Table, Bin };

  static Place PlaceOf(const Node& node) {
    if (node.GetComponentInParent<FacilityMaker>()) return Place::Maker;
    if (node.GetComponentInParent<Customer>()) return Place::Customer;
    if (node.GetComponentInParent<FacilityTable>()) return Place::Table;
    return node.GetComponentInParent<FacilityTrashCan>() ? Place::Bin : Place::Shop;
  }

  // Moves each known product from the old map to the new one. What is left in the old map has
  // ended its life where it was last seen. A product last seen at a Table and now in a Maker stays
  // there too, so it counts as eaten and also starts anew.
  void FollowProducts() {
    std::map<const Product*, Place> now;
    for (const Product* product :
         GameScene::Instance()->GetNode().GetComponentsInChildren<Product>()) {
      // Bills are products as well, but their worth is counted by EverythingEarned.
      if (product->productIndex == GameConfig::MoneyIndex) continue;
      const Place place = now[product] = PlaceOf(product->GetNode());
      const auto before = _places.find(product);
      // The pool may hand out again in the same frame what it has just got back.
      const bool isNew = before == _places.end() || place < before->second;
      if (isNew && place != Place::Maker) faults.insert("a product came from nowhere");
      if (isNew) continue;

      if (before->second == Place::Shop && place == Place::Customer) Sell(*product);
      _places.erase(before);
    }
    for (const auto& [product, place] : std::exchange(_places, std::move(now))) UseUp(place);
  }

  // The price is due when a product passes from the shop to a customer, at the stage's base price
  // without any bonus.
  void Sell(const Product& product) {
    const Table_Stage_Base_Data& prices = TheStage().StageBaseData();
    due += product.productIndex == GameConfig::PizzaIndex ? prices.PizzaPrice : prices.CokePrice;
    ++sold;
  }

  // A product that ends at a table has been eaten and brings one coin more. One that ends in the
  // bin brings nothing, and an end anywhere else is a fault.
  void UseUp(Place place) {
    if (place == Place::Table) {
      due += 1;
      ++eaten;
    } else if (place != Place::Bin) {
      faults.insert("a product vanished");
    }
  }

  void CheckStacks() {
    std::set<const Product*> stacked;
    for (const auto* stack :
         GameScene::Instance()->GetNode().GetComponentsInChildren<ProductStacker>()) {
      for (const Product* product : stack->StackProducts()) {
        if (!stacked.insert(product).second) faults.insert("a product is in two stacks");
        // An inactive object has gone back to the pool and may be handed out again while the stack
        // still holds it. Products marked isMaxStack are exempt.
        if (!product->GetNode().IsActiveSelf() && !product->isMaxStack)
          faults.insert("a stacked product is in the pool");
      }
    }
  }

  std::map<const Product*, Place> _places;
};

// The purse, the bills that are still to be picked up, and the price of all that was bought.
BigInt EverythingEarned(const GameState& state) {
  UserData& user = *UserData::Instance();
  BigInt sum = Purse();
  for (const FacilityBase* facility : TheStage().Facilitys()) {
    // The paid part of a facility is its price less what remains: at a price of 100 with 30
    // remaining, 70 has been earned and spent. State lists facilities by level from 1, hence the
    // index less one.
    sum += facility->Money().Value() + facility->stageData.UnlockCost -
           state.facilities[facility->StageLevel() - 1].remaining;
  }
  for (const auto& [index, row] : TableManager::Upgrade().mapTable) {
    if (row.Level <= user.GetUserUpgradeLevel(row.BuffIndex, row.Stage)) sum += row.BuyPrice;
  }
  for (const int line : TableManager::FacilityUpgrade().GetIndexGroup(state.stage)) {
    const auto levels = TableManager::FacilityUpgrade().FindGroup(line);
    // The level is the number of upgrades bought, so level 2 adds the prices in rows 0 and 1.
    for (int i = 0; i < user.UserStageData().CurrentFacilityLevel(line); ++i)
      sum += levels[i].FacilityUpgradePrice;
  }
  return sum;
}

// A pile is saved as a number of bills and their mean value.
BigInt LostToRounding() {
  BigInt lost = 0;
  for (const FacilityBase* facility : TheStage().Facilitys()) {
    const auto pile =
        UserData::Instance()->UserStageData().GetRemainStackMoney(facility->MatchNum());
    // A pile worth 17 in 5 bills is saved with a mean of 3 and comes back as 15, so 2 are lost. An
    // empty pile must be passed over, as it would divide by zero.
    if (pile.count > 0) lost += facility->Money().Value() % pile.count;
  }
  return lost;
}

void ExpectSameShop(const GameState& after, const GameState& before) {
  EXPECT_EQ(after.money, before.money);
  EXPECT_EQ(after.points, before.points);
  EXPECT_EQ(after.staff, before.staff);
  EXPECT_EQ(after.tutorial, before.tutorial);
  for (const GameState::Facility& was : before.facilities) {
    const GameState::Facility& is = after.facilities.at(was.level - 1);
    EXPECT_EQ(is.remaining, was.remaining) << "level " << was.level;
    // Bills may be split differently after a load, so their number must only not fall.
    EXPECT_GE(is.bills, was.bills) << "level " << was.level;
  }
}

TEST(Opening, ANewcomerOpensAShopSellsAndFindsItAllAgain) {
  TestGame game;
  Auditor auditor;
  // Plays to the given step, balances the books, restarts and compares. The auditor lives outside,
  // so its sums run on from one call to the next.
  const auto playTo = [&](E_TutorialType step) {
    Bot bot(*game);
    bot.onFrame = [&] { auditor.Audit(); };
    const auto isThere = [&](const GameState& state) {
      EXPECT_THAT(game->State().clipped, IsEmpty());
      return state.tutorial == step;
    };
    ASSERT_TRUE(bot.PlayUntil(isThere, 240)) << bot.Describe();

    // Until the last bills have landed in the purse.
    for (int frame = 0; frame < 30; ++frame) {
      game->Step();
      auditor.Audit();
    }
    const GameState before = game->State();
    EXPECT_EQ(EverythingEarned(before),
              TableManager::Config_Setting().PlayerMoney.at(1) + auditor.due);
    EXPECT_THAT(before.missing, IsEmpty());

    // Must be read from the piles before the restart. The loss is taken off what is due, or the
    // next balance would be out by that much.
    auditor.due -= LostToRounding();
    game.Restart();
    FinishLoading(game);
    auditor.ForgetProducts(before.player.carrying);
    ExpectSameShop(game->State(), before);
  };

  EXPECT_TRUE(game->State().loading);
  // An ASSERT inside the lambda only leaves the lambda, so the test itself has to stop here.
  ASSERT_NO_FATAL_FAILURE(playTo(E_TutorialType::Guide_FacilityUpgradeIcon));
  EXPECT_GE(auditor.eaten, 2);
  ASSERT_NO_FATAL_FAILURE(playTo(E_TutorialType::Guide_HRHireStaff));

  EXPECT_EQ(game->State().facilities.at(6).state, GameState::Facility::State::Purchased);
  EXPECT_GE(auditor.sold, 15);
  EXPECT_THAT(auditor.faults, IsEmpty());
}

}  // namespace
}  // namespace qb
