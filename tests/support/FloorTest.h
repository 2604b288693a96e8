/*
 * Gives each test a whole running game and short static helpers that find the cat, the counter and
 * its shelves in it. A test stacks products with Give or FillUp, lets time pass with Run and looks
 * at the floor.
 */
#pragma once

#include <gmock/gmock.h>

#include "characters/Customer.h"
#include "characters/Player.h"
#include "characters/PlayerAI.h"
#include "characters/Staff.h"
#include "core/GameConfig.h"
#include "stage/facilities/FacilityCounter.h"
#include "stage/facilities/FacilityMaker.h"
#include "stage/products/Product.h"
#include "stage/products/ProductStacker.h"
#include "tests/support/ShopFloor.h"

namespace qb {

// The whole game, with short ways to what stands on its floor. Advertisements never interrupt it.
struct FloorTest : testing::Test {
  // Of the first shop.
  static constexpr int kOvenLevel = 3;
  static constexpr int kCounterLevel = 5;
  static constexpr int kFirstTableLevel = 6;

  // Whatever a test checks, it also fails if the game has noted anything as missing.
  void TearDown() override { EXPECT_THAT(game->State().missing, testing::IsEmpty()); }

  static GameScene& Floor() { return *GameScene::Instance(); }
  static ProductStacker& Hand() { return *TheCat().ProductStackers().front(); }
  static int Visitors() { return UserData::Instance()->UserStageData().VisitCustomer(); }

  template <class Facility>
  static Facility& AtLevel(int level) {
    // The cast to a reference throws if another kind of facility stands at that level.
    return dynamic_cast<Facility&>(*TheStage().GetFacilityByLevel(level));
  }
  static FacilityCounter& Counter() { return AtLevel<FacilityCounter>(kCounterLevel); }
  static ProductStacker& Shelf(size_t index) { return *Counter().ProductsStacker().at(index); }

  static void Give(ProductStacker& stack, int kind, int count) {
    for (int i = 0; i < count; ++i)
      stack.Push(&Product::Spawn(kind, stack.GetNode()), false, false);
  }
  static void FillUp(ProductStacker& stack) {
    // Adds only what there is room for: with 4 of 10 in place it gives 6, and a full stack gets
    // none.
    Give(stack, stack.CurrentProductIndex, stack.maxProductCount - stack.TempProductCount());
  }

  // Rounds, because a quotient just under a whole number, such as 59.9999, would otherwise lose a
  // frame.
  void Run(float seconds) { game->Step(static_cast<int>(std::lround(seconds / kFrameTime))); }

  TestGame game{{"ads.outcome=nofill"}};
};

}  // namespace qb
