/*
 * Moves products between bare stacks, without a shop around them, to check the rules of handing
 * over. TryPop pulls into a stack and TryPush hands on from it, and both may meet items that are
 * still flying. MakeStack builds stacks of a given kind and capacity from a small asset that the
 * fixture supplies. The last test covers the pooling of boxes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GameConfig.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "stage/products/DonutsBox.h"
#include "stage/products/ProductStacker.h"
#include "tests/support/ShopFloor.h"

namespace qb {
namespace {

constexpr int kFood = GameConfig::PizzaIndex;
constexpr int kDrink = GameConfig::CokeIndex;

struct Stacks : testing::Test {
  Stacks() {
    FinishLoading(game);
    // The one node is both the stack and the parent of its products.
    AssetLoader::Instance()->Provide("Stack.xml",
                                     R"(<Node><ProductStacker productParents="."/></Node>)");
  }

  // With its cool-downs run out.
  static ProductStacker& MakeStack(int kind, int capacity, const std::vector<int>& items = {}) {
    auto& stack = *Instantiate("Stack", Scene::Instance()->Root())->GetComponent<ProductStacker>();
    stack.Init(kind);
    stack.maxProductCount = capacity;
    // Starting with the cool-downs run out lets a stack take or give at once; otherwise the first
    // transfer would be refused.
    stack.currentPushCooltime = stack.currentPopCooltime = 1;
    for (const int item : items) stack.Push(&Product::Spawn(item, stack.GetNode()), false, false);
    return stack;
  }

  TestGame game;
};

TEST_F(Stacks, APullSaysWhyItFailed) {
  using enum ProductStacker::Result;
  std::vector<ProductStacker::Result> results;
  const auto note = [&](ProductStacker::Result result) { results.push_back(result); };
  ProductStacker& hand = MakeStack(kFood, 2);
  ProductStacker& mixed = MakeStack(0, 9, {kFood, kFood, kFood, kDrink});

  // No source gives Fail, and a source without food gives Empty. The third pull works, and the
  // fourth comes too soon after it. In the loop the added 0.1 ends the cool-down: the first pull
  // fills the hand to 2, and the last finds no room.
  hand.TryPop(nullptr, note);
  hand.TryPop(&MakeStack(kDrink, 9, {kDrink}), note);
  hand.TryPop(&mixed, note);
  hand.TryPop(&mixed, note);
  for (int i = 0; i < 2; ++i) {
    hand.currentPushCooltime += 0.1f;
    hand.TryPop(&mixed, note);
  }

  // What is still in the air already fills the stack.
  EXPECT_THAT(results, testing::ElementsAre(Fail, Empty, Success, CoolTimeLeft, Success, Empty));
  EXPECT_EQ(hand.CurrentProductCount(), 0);
  game->Step(30);
  EXPECT_EQ(hand.CurrentProductCount(), 2);
  // The drink was pushed last and lies on top. The two foods were taken from beneath it.
  EXPECT_EQ(mixed.Peek(0)->productIndex, kDrink);
}

TEST_F(Stacks, AnItemHandedOnInMidAirIsNeitherLostNorDoubled) {
  ProductStacker& hand = MakeStack(0, 5, {kFood});
  hand.SetIsScale(true);
  ProductStacker& full = MakeStack(kFood, 0);
  ProductStacker& counter = MakeStack(kFood, 5);
  ProductStacker& spare = MakeStack(kFood, 5);

  // The pulled item is still flying when the hand passes one on. The hand started with 1, gets 1
  // and gives 1, so it ends with 1.
  ASSERT_TRUE(hand.TryPop(&MakeStack(kFood, 1, {kFood})));
  // The stacks are tried in order. The first has no room, the second takes the item, and the third
  // must get nothing.
  ASSERT_TRUE(hand.TryPush({&full, &counter, &spare}));
  game->Step(30);

  // Landed items, counted items and listed items must all agree, so an item held in two places or
  // in none would show.
  for (const auto& [stack, count] : {std::pair{&hand, 1}, {&counter, 1}, {&spare, 0}}) {
    EXPECT_EQ(stack->CurrentProductCount(), count);
    EXPECT_EQ(stack->TempProductCount(), count);
    EXPECT_EQ(std::ssize(stack->StackProducts()), count);
  }
}

TEST_F(Stacks, ABoxComesOutOfItsPoolEmpty) {
  DonutsBox& box = *DonutsBox::Spawn(Scene::Instance()->Root());
  Product& food = Product::Spawn(kFood, box.GetNode());
  box.InputStackers().Push(&food, false, false);
  box.Kill();

  // Makes sure that the pool really returned the same box. A different one would be empty anyway
  // and prove nothing.
  ASSERT_EQ(DonutsBox::Spawn(Scene::Instance()->Root()), &box);
  EXPECT_EQ(box.InputStackers().TempProductCount(), 0);
  EXPECT_FALSE(food.GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace qb
