/*
 * Shows that each upgrade on sale raises some reading of the running game. The tests go through
 * the rows of the upgrade tables, let GaugeOf choose a gauge by the kind of upgrade, and give it
 * to ExpectRise together with the purchase. Gauges are not mere onlookers: some step the game,
 * empty a tray or add money to a counter. Purchases add up within a test, so each level is
 * measured on top of those before it.
 */
#include <functional>

#include "characters/Staff.h"
#include "core/GameConfig.h"
#include "stage/facilities/FacilityCounter.h"
#include "stage/facilities/FacilityMaker.h"
#include "stage/facilities/FacilityPackageMaker.h"
#include "stage/products/ProductPriceManager.h"
#include "stage/products/ProductStacker.h"
#include "tests/game/spending/SpendingFixture.h"

namespace qb {
namespace {

// Buys every level of every line of upgrades in a finished shop, and takes a reading on the floor
// before and after each.
class UpgradeEffectTest : public SpendingFixture, public testing::WithParamInterface<int> {
 protected:
  // Reads something that the upgrade should raise.
  using Gauge = std::function<double()>;

  void SetUp() override { StartAt({.stage = GetParam()}); }

  // An empty gauge is how GaugeOf answers for a kind that it does not know. It fails here before
  // anything is bought, so a new kind in the tables needs a gauge of its own.
  void ExpectRise(const Gauge& gauge, const std::function<void()>& buy) {
    ASSERT_TRUE(gauge) << "nothing measures this upgrade";
    // The gauge runs once on each side of the purchase, so it must look up its value anew on every
    // call and not keep an earlier one.
    const double before = gauge();
    buy();
    game->Step(5 * kFramesPerSecond);  // a new hire takes a moment to appear
    EXPECT_GT(gauge(), before);
  }

  Gauge GaugeOf(const Table_FacilityUpgrade_Data& step) {
    const auto priceOf = [](int kind) {
      // The kind is copied, because the gauge is called after this function has returned and its
      // parameter is gone.
      return [kind] { return ProductPriceManager::Instance()->GetProductPrice(kind, 1).get_d(); };
    };
    // The gauges below outlive this call, which works because they refer to the facility itself,
    // and that stays in the stage.
    FacilityBase& facility = FacilityOfRow(step.FacilityIndex);
    using enum E_Facility_Upgrade;
    switch (step.FacilityUpgradeType1) {
      case ProductTimeDown: return [&] { return MadeInHalfAMinute(OutputOf(facility)); };
      case ProductStackUp: return [&] { return OutputOf(facility).maxProductCount; };
      case ProductPriceWeightUpPizza: return priceOf(GameConfig::PizzaIndex);
      case ProductPriceWeightUpCoke: return priceOf(GameConfig::CokeIndex);
      case ProductPriceWeightUp: return priceOf(GameConfig::PizzaPackageIndex);
      case CounterNpcEmploy:
        // Stage levels count from 1 and the list from 0, so level 3 is at index 2. The flag goes
        // from false to true, which reads as a rise from 0 to 1.
        return [&] { return game->State().facilities.at(facility.StageLevel() - 1).isStaffed; };
      default: return {};
    }
  }

  Gauge GaugeOf(E_BuffGroup buff) {
    using enum E_BuffGroup;
    switch (buff) {
      case PlayerStack: return [this] { return game->State().player.capacity; };
      case PlayerSpeed: return [this] { return Stride(); };
      case PlayerPrice: return TakingsOfASale;
      case NpcHireStaff: return [this] { return game->State().staff; };
      case NpcStack: return [] { return NewestHire().Hands().front()->maxProductCount; };
      case NpcSpeed: return [] { return NewestHire().currentMoveSpeed; };
      default: return {};
    }
  }

 private:
  // A missing row throws, so callers can use the reference without a check.
  static FacilityBase& FacilityOfRow(int index) {
    for (FacilityBase* facility : TheStage().Facilitys()) {
      if (facility->FacilityTableIndex() == index) return *facility;
    }
    throw DriveError("the stage has no such facility");
  }

  // A packer is tried first, since its products come out on a stacker of their own. Anything else
  // must be a maker, and the cast to a reference throws if it is not.
  static ProductStacker& OutputOf(FacilityBase& facility) {
    const auto* packer = dynamic_cast<FacilityPackageMaker*>(&facility);
    return packer ? *packer->OutputStacker()
                  : *dynamic_cast<FacilityMaker&>(facility).GetProductStacker();
  }

  // There must be someone on the staff already, as back() on an empty list is undefined.
  static Staff& NewestHire() { return *GameScene::Instance()->currentStaffs.back(); }

  static double TakingsOfASale() {
    FacilityCounter& counter = First<FacilityCounter>();
    // Money from earlier readings may still lie on the counter, so only the difference counts:
    // from 100 to 110 answers 10.
    const BigInt before = counter.Money().Value();
    counter.PushMoney(TheStage().StageBaseData().PizzaPrice, true);
    return BigInt(counter.Money().Value() - before).get_d();
  }

  // Counts what arrives while the tray is emptied after every frame that finds something on it, so
  // that a full tray never holds the maker up. Frames that find 0, 1, 0 and 2 products answer 3.
  int MadeInHalfAMinute(ProductStacker& tray) {
    int made = 0;
    tray.Kill();
    tray.popCB.Raise(tray.CurrentProductIndex);  // a maker with a full tray waits for this
    for (int frame = 0; frame < 30 * kFramesPerSecond; ++frame) {
      game->Step();
      made += tray.CurrentProductCount();
      // Without this, the same products would be counted again in the next frame.
      if (tray.CurrentProductCount() > 0) tray.Kill();
    }
    return made;
  }
};

TEST_P(UpgradeEffectTest, EveryLevelOfEveryFacilityUpgradeCanBeMeasured) {
  UserData& user = *UserData::Instance();
  const std::vector<int> lines = TableManager::FacilityUpgrade().GetIndexGroup(GetParam());
  // With no lines the loops below would pass without having tested anything.
  ASSERT_FALSE(lines.empty());
  for (const int line : lines) {
    const auto steps = TableManager::FacilityUpgrade().FindGroup(line);
    for (const Table_FacilityUpgrade_Data& step : steps) {
      SCOPED_TRACE(fmt::format("FacilityUpgrade row {}", step.Index));
      ExpectRise(GaugeOf(step), [&] {
        // The purchase is told the line but not the step, so there must be exactly one for each
        // row, in the order of the table, or the gauge would belong to another level.
        user.AddFacilityBuff(steps, user.UserStageData().ChangeFacilityLevel(line), false);
      });
    }
  }
}

TEST_P(UpgradeEffectTest, EveryLevelOfEveryPlayerAndStaffUpgradeCanBeMeasured) {
  for (const E_BuffTarget target : {E_BuffTarget::Player, E_BuffTarget::Staff}) {
    const auto lines = TableManager::Upgrade().Finds(GetParam(), target);
    ASSERT_NE(lines.begin(), lines.end());
    // From the last row up, since there must be staff before they can be trained.
    for (auto line = lines.end(); line != lines.begin();) {
      // The iterator steps back before it is read, since end() is no row, and the loop ends once
      // the first row has been handled.
      const auto& [buffIndex, levels] = *--line;
      const E_BuffGroup buff = TableManager::Buff().Find(buffIndex).BuffGroup;
      for (const Table_Upgrade_Data& level : levels) {
        SCOPED_TRACE(fmt::format("Upgrade row {}", level.Index));
        // Each call buys one level of this buff, so it runs once for every row in levels.
        ExpectRise(GaugeOf(buff), [&] { UserData::Instance()->AddUpgradeLevel(buff, GetParam()); });
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shop, UpgradeEffectTest, testing::Values(1, 2, 3),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace qb
