/*
 * Puts the cat on the spots of single facilities and checks what they make, take, pack, open or
 * charge. Tests mostly start from a bought-up shop through SkipTo, or buy the facility in question
 * through WalkUpAndBuy. Several rules depend on entering a spot and not on standing there, so
 * StepAside is used between visits. Time is run in game frames, and intervals are measured by
 * counting them.
 */
#include "engine/scene/Scene.h"
#include "stage/facilities/FacilityFarm.h"
#include "stage/facilities/FacilityHR.h"
#include "stage/facilities/FacilityNextStage.h"
#include "stage/facilities/FacilityPackageMaker.h"
#include "stage/facilities/FacilityTrashCan.h"
#include "stage/facilities/Facility_ExitDoor.h"
#include "stage/products/DonutsBox.h"
#include "tests/support/FloorTest.h"
#include "ui/popups/PopupManager.h"

namespace qb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct FacilityTest : FloorTest {
  // Starts with everything before the first facility of that class bought, and pays for that one.
  template <class Facility>
  Facility& WalkUpAndBuy() {
    // The level comes from the loaded stage, so loading has to finish first. After SkipTo the
    // facility is looked up again instead of keeping the one found before it.
    FinishLoading(game);
    SkipTo(game, {.level = First<Facility>().StageLevel() - 1});
    Facility& facility = First<Facility>();
    // One more than the price, so a purchase leaves exactly 1 in the purse. The test of the gate
    // to the next shop counts on that.
    UserData::Instance()->SetGoods(GoodsType::Money, facility.stageData.UnlockCost + 1);
    StandOn(facility, "purchase");
    EXPECT_TRUE(game->StepUntil([&] { return facility.IsPurchased(); }, 5));
    return facility;
  }

  void StepAside() {
    // Two frames away from the spot let the game notice that the cat has left, so the next StandOn
    // counts as a new visit.
    TheCat().SetPosition(TheStage().PlayerStartPoint()->Position2D());
    game->Step(2);
  }

  float SecondsToNextProduct(const ProductStacker& stack) {
    // Counts frames until the number of products changes. After 6000 frames it gives up and
    // returns the time so far, so a maker that has stopped makes the comparison fail instead of
    // hanging the test.
    const int before = stack.TempProductCount();
    int frames = 0;
    for (; stack.TempProductCount() == before && frames < 6000; ++frames) game->Step();
    return static_cast<float>(frames) * kFrameTime;
  }
};

TEST_F(FacilityTest, AMakerKeepsItsPaceUntilItIsFullAndUpgradesCountInWholeNumbers) {
  // kGrowth is the part of an interval beyond the table's time, seen while the maker runs on
  // without a stop. kSlack allows three frames of error.
  constexpr float kGrowth = 0.1f;
  constexpr float kSlack = 3 * kFrameTime;
  SkipTo(game, {.level = kOvenLevel});
  FacilityMaker& oven = AtLevel<FacilityMaker>(kOvenLevel);
  const Table_Facility_Data& row = oven.FacilityData();
  ProductStacker& output = *oven.GetProductStacker();

  // The first call only waits for a product to appear. The second then starts right at a product
  // and measures a whole interval.
  SecondsToNextProduct(output);
  EXPECT_NEAR(SecondsToNextProduct(output), row.ProductTimeDefault + kGrowth, kSlack);
  Run((row.ProductTimeDefault + 1) * static_cast<float>(row.ProductStackDefault));
  EXPECT_EQ(output.TempProductCount(), row.ProductStackDefault);

  // Taking one product from the full stack starts the maker again, and this interval comes without
  // kGrowth.
  output.Pop(kAnyKind, false)->Kill();
  EXPECT_NEAR(SecondsToNextProduct(output), row.ProductTimeDefault, kSlack);
  Run(1);

  // The fractions are dropped: 1.9 takes 1 second off the interval and 2.9 adds room for 2 more
  // products.
  UserData::Instance()->_speedPizzaBuffCB.Raise(1.9f, 1);
  UserData::Instance()->_stackPizzaBuffCB.Raise(2.9f, 1);
  EXPECT_NEAR(SecondsToNextProduct(output), row.ProductTimeDefault - 1, kSlack);
  Run(row.ProductTimeDefault * 4);
  EXPECT_EQ(output.TempProductCount(), row.ProductStackDefault + 2);
}

TEST_F(FacilityTest, AFarmFillsAnEmptyHandWhateverItHeldBefore) {
  SkipTo(game, {.stage = 2});
  // The hand is empty but still marked with a kind that differs from the farm's. That mark must
  // not stop it from taking the farm's product.
  Hand().CurrentProductIndex = GameConfig::PizzaIndex;
  StandOn(First<FacilityFarm>(), "product");
  ASSERT_TRUE(game->StepUntil([] { return Hand().CurrentProductCount() > 0; }, 30));
  EXPECT_TRUE(TheCat().IsCarrying(First<FacilityFarm>().stageData.ValueId1));
}

TEST_F(FacilityTest, AStockerFetchesFromAFarmWhenTheMakersHaveNothing) {
  SkipTo(game, {.stage = 2, .stockers = 1});
  // The condition also acts: at each check it clears the stacks of the makers, so that drinks
  // reaching the counter must have come from the farm.
  const auto hasDrinks = [] {
    for (auto* maker : TheStage().GetPurchasedFacilitys<FacilityMaker>(E_Facility::Product)) {
      maker->GetProductStacker()->Kill();
    }
    return First<FacilityCounter>().ProductsStacker().back()->CurrentProductCount() > 0;
  };
  EXPECT_TRUE(game->StepUntil(hasDrinks, 180));
}

TEST_F(FacilityTest, ThePackagingMachinePacksOnlyWhileItIsWorkedAndHasRoom) {
  SkipTo(game, {});
  FacilityPackageMaker& machine = First<FacilityPackageMaker>();
  ProductStacker& input = *machine.InputStackers();
  ProductStacker& output = *machine.OutputStacker();
  Give(Hand(), GameConfig::PizzaIndex, 3);
  // Standing at the input only hands the pizzas over. Five seconds there must not produce a box.
  StandOn(machine, "input");
  Run(5);
  EXPECT_EQ(input.CurrentProductCount(), 3);
  EXPECT_EQ(output.TempProductCount(), 0);

  // Each box here holds one pizza. With 3 pizzas and room for 2 boxes, the machine stops with 1
  // pizza left in its input.
  output.maxProductCount = 2;
  StandOn(machine, "maker");
  Run(10);
  EXPECT_EQ(input.CurrentProductCount(), 1);
  ASSERT_EQ(output.CurrentProductCount(), 2);
  EXPECT_EQ(dynamic_cast<DonutsBox&>(*output.Peek(kAnyKind)).InputStackers().TempProductCount(), 1);

  // Taking the boxes away makes room again, yet the last pizza stays unpacked, because the cat is
  // no longer at the maker spot.
  StandOn(machine, "output");
  Run(3);
  EXPECT_THAT(game->State().player.carrying,
              ElementsAre(GameConfig::PizzaPackageIndex, GameConfig::PizzaPackageIndex));
  EXPECT_EQ(input.CurrentProductCount(), 1);
}

TEST_F(FacilityTest, TheTrashCanTakesABoxWithItsContentsButNothingFromACatThatPasses) {
  SkipTo(game, {});
  DonutsBox& box = *DonutsBox::Spawn(Scene::Instance()->Root());
  Give(box.InputStackers(), GameConfig::PizzaIndex, 1);
  // Kept from before the box is thrown away, to check afterwards that the pizza inside went with
  // it.
  const Product& contents = *box.InputStackers().Peek(kAnyKind);
  Hand().Push(&box, false, false);

  // Each pass ends 0.1 seconds before the can would take something. If the time added up over
  // visits, the second pass would lose the box.
  for (int pass = 0; pass < 2; ++pass) {
    StandOn(First<FacilityTrashCan>(), "input");
    Run(Table_Config_Setting::Time_TrashCan_Pretime - 0.1f);
    StepAside();
  }
  EXPECT_EQ(Hand().TempProductCount(), 1);

  StandOn(First<FacilityTrashCan>(), "input");
  ASSERT_TRUE(game->StepUntil([&] { return !box.GetNode().IsActiveSelf(); }, 3));
  EXPECT_EQ(Hand().TempProductCount(), 0);
  EXPECT_FALSE(contents.GetNode().IsActiveSelf());
}

TEST_F(FacilityTest, TheOfficeOpensItsScreenOnceWhenBoughtAndThenAtEachVisit) {
  const FacilityHR& office = WalkUpAndBuy<FacilityHR>();
  Run(1);
  // The purchase itself opens the screen, with no further step onto the desk. After Back it must
  // stay closed until the cat has left and returned.
  EXPECT_THAT(game->State().popups, ElementsAre("PopupUpgrade"));
  game->Back();
  Run(1);
  EXPECT_THAT(game->State().popups, IsEmpty()) << "the cat still stands at the desk";

  for (int visit = 0; visit < 2; ++visit) {
    StepAside();
    Run(1);
    EXPECT_THAT(game->State().popups, IsEmpty());
    StandOn(office, "input");
    Run(1);
    EXPECT_THAT(game->State().popups, ElementsAre("PopupUpgrade"));
  }
}

TEST_F(FacilityTest, TheCleanerAppearsOnceItIsEarnedAndEachStepOnItsDockGetsOnOrOff) {
  SkipTo(game, {});
  // Getting on or off happens on stepping onto the dock, so the cat is moved away first each time.
  const auto stepOnDock = [&] {
    StepAside();
    TheCat().SetPosition(TheStage().GetCleanerDeco()->GetNode().Position2D());
    game->Step(2);
  };
  const auto isParked = [] {
    return TheStage().GetCleanerDeco()->GetNode().FindDescendant("Parked")->IsActiveInHierarchy();
  };
  stepOnDock();
  EXPECT_FALSE(TheCat().IsRiding() || isParked());

  // One call for each upgrade row of the first stage, so a group with several rows is raised
  // several times. That brings the shop to its full decoration, which the check after the reload
  // confirms.
  for (const auto& [index, row] : TableManager::FacilityUpgrade().mapTable) {
    if (row.StageIndex == 1)
      UserData::Instance()->UserStageData().ChangeFacilityLevel(row.IndexGroup);
  }
  GoToStage(game, 1);
  EXPECT_EQ(TheStage().GetDecorationOpened(), TableManager::Config_Setting().DecoTotal);
  // The cat was left on the dock by the step above. Loading the shop around it must not count as
  // stepping on.
  EXPECT_FALSE(TheCat().IsRiding()) << "the cat stood on the dock when the shop loaded";
  EXPECT_TRUE(isParked());

  // The first step gets on, so the parked cleaner vanishes and the vacuum speed applies. The
  // second gets off and brings both back.
  for (const bool isRiding : {true, false}) {
    stepOnDock();
    const Table_Config_Setting& settings = TableManager::Config_Setting();
    EXPECT_EQ(isParked(), !isRiding);
    EXPECT_EQ(TheCat().CurrentPlayerSpeed(),
              isRiding ? settings.PlayerVacuumSpeed : settings.PlayerSpeed);
  }
}

TEST_F(FacilityTest, TheExitDoorOpensAWayOutThatThePlayersCatCannotTake) {
  const Facility_ExitDoor& door = WalkUpAndBuy<Facility_ExitDoor>();
  // Outward is the negative y direction on the floor, turned into screen space by the projection.
  const Vec2 outward = kFloorProjection.Direction({0, -1});
  const Vec2 doorway = door.GetNode().Position2D();
  Run(1);
  // The target lies 1.5 beyond the doorway. Corners that all stay within 2 of the doorway show
  // that the route goes through the door and not round the shop.
  const std::vector<Vec2> way = game->Route(doorway + outward * 1.5f);
  ASSERT_FALSE(way.empty());
  for (const Vec2 corner : way) EXPECT_LT(glm::distance(corner, doorway), 2);

  for (int frame = 0; frame < 120; ++frame) {
    TheCat().MoveVector(glm::normalize(outward) * kFrameTime);
    game->Step();
  }
  // The offset from the doorway is turned back into floor space, where a positive y is the inner
  // side. After 120 frames of pushing outward the cat must still be there.
  EXPECT_GT(kFloorProjection.Inverse().Direction(TheCat().GetNode().Position2D() - doorway).y, 0);
}

TEST_F(FacilityTest, TheBoughtGateToTheNextShopTakesNoMoreMoneyAndPointsToTheMap) {
  WalkUpAndBuy<FacilityNextStage>();
  // The second round repeats the visit after a restart, so the gate must still be bought when the
  // save is read back. The 1 left from the purchase would be gone if the gate charged again.
  for (int launch = 0; launch < 2; ++launch) {
    StepAside();
    StandOn(First<FacilityNextStage>(), "purchase");
    Run(5);
    EXPECT_EQ(Purse(), 1);
    game.Restart();
    FinishLoading(game);
  }
  StandOn(First<FacilityNextStage>(), "purchase");
  Run(3);
  EXPECT_THAT(game->State().texts, Contains(HasSubstr("Open the map")));
}

}  // namespace
}  // namespace qb
