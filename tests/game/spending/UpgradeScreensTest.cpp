/*
 * Buys upgrades on the game's screens, with money or advertisements, and checks what they change
 * for the cat, the staff, the machines, the prices and the screens themselves. LevelsOf and
 * FirstStep supply the expected prices and effects, while BuyFrom opens a screen, finds its rows
 * by name and closes it again. Armful, Stride and MakingSeconds then measure the effect in play,
 * often against a value taken before the purchase. Several tests restart the game to see that a
 * purchase was saved.
 */
#include "characters/Staff.h"
#include "core/CameraManager.h"
#include "core/GameConfig.h"
#include "engine/ui/Image.h"
#include "stage/facilities/FacilityCounter.h"
#include "stage/facilities/FacilityHR.h"
#include "stage/facilities/FacilityMaker.h"
#include "stage/facilities/FacilityPackageMaker.h"
#include "stage/products/ProductPriceManager.h"
#include "stage/products/ProductStacker.h"
#include "tests/game/spending/SpendingFixture.h"
#include "ui/popups/upgrades/UpgradeMartElement.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using enum E_BuffGroup;

// The tests take their prices and effects from the tables, so that those can be tuned.
std::vector<Table_Upgrade_Data> LevelsOf(E_BuffGroup buff) {
  // Works on a copy and keeps the rows of the stage that the user data names at the moment of the
  // call. Callers rely on the table's order: the front is the first level and the back the last.
  std::vector<Table_Upgrade_Data> levels = TableManager::Upgrade().GetBuffList(BuffId(buff).index);
  std::erase_if(levels, [](const Table_Upgrade_Data& row) {
    return row.Stage != UserData::Instance()->currentStageIndex;
  });
  return levels;
}

// Needs at least one row for the buff in the current stage. A fraction in Value is cut off.
int FirstEffect(E_BuffGroup buff) { return static_cast<int>(LevelsOf(buff).front().Value); }

std::string PercentText(const Table_Upgrade_Data& level) {
  return fmt::format("+{}%", level.Value);
}

// The first step of the pizzeria's line of facility upgrades with that name.
Table_FacilityUpgrade_Data FirstStep(const std::string& name) {
  // Titles are compared as the player reads them, after GetDes, and the first match in the map's
  // order wins. An unknown name throws instead of giving an empty step.
  for (const auto& [index, step] : TableManager::FacilityUpgrade().mapTable) {
    if (step.StageIndex == 1 && GameUtil::GetDes(step.Title) == name) return step;
  }
  throw DriveError("no upgrade is named " + name);
}

int FirstEffect(const std::string& name) { return static_cast<int>(FirstStep(name).Value1); }

// The cast to a reference throws if the facility at level 4 is no maker, so a changed stage shows
// up here.
FacilityMaker& Fountain() {
  return dynamic_cast<FacilityMaker&>(*TheStage().GetFacilityByLevel(4));
}

class UpgradeScreensTest : public SpendingFixture {
 protected:
  // The row with that name, scrolled into view by the finger.
  Node& Row(const std::string& name) {
    // The text must match in full and sit directly under its row, since its parent is taken for
    // the row. This needs an open popup with a Body.
    for (const Text* text : Part("Body").GetComponentsInChildren<Text>()) {
      if (text->GetText() != name) continue;
      Node& row = *text->GetNode().Parent();
      // Screen y grows downward, so a row beyond 1150 is too low to tap. The limit of ten drags
      // ends the loop when the list cannot bring it higher.
      for (int drags = 0; ScreenPointOf(row).y > 1150 && drags < 10; ++drags) DragUp();
      return row;
    }
    throw DriveError("no row is named " + name);
  }

  void DragUp() {
    game->Touch(TouchPhase::Down, {300, 1100});
    // The finger moves 40 points a frame, from 1100 to 700 in ten frames, and then rests for ten
    // more, so it has no speed when it lifts.
    for (int frame = 1; frame <= 20; ++frame) {
      game->Step();
      game->Touch(TouchPhase::Move, {300, 1100 - 40 * std::min(frame, 10)});
    }
    game->Step();
    game->Touch(TouchPhase::Up, {300, 700});
    game->Step();
  }

  void Buy(const std::string& name) { Tap(Part(Row(name), "MoneyButton")); }

  // Opens a screen from the HUD, buys a level of each, and closes it.
  void BuyFrom(std::string_view hudButton, const std::vector<std::string>& names) {
    Press(hudButton);
    for (const std::string& name : names) Buy(name);
    Press("CloseButton");
    // Waits until the camera has finished showing what was bought, so that the next touches meet
    // normal play. A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(Await([] { return !CameraManager::Instance()->IsCameraEvents(); }, 20));
  }

  static int LitMarks(Node& row) {
    const auto& marks = Part(row, "Lit").Children();
    return static_cast<int>(std::ranges::count_if(marks, &Node::IsActiveSelf));
  }

  static std::vector<Staff*> StaffOf(E_NPC kind) {
    std::vector<Staff*> found;
    for (Staff* staff : GameScene::Instance()->currentStaffs) {
      if (staff->NpcData().Type == kind) found.push_back(staff);
    }
    return found;
  }

  // The cat takes all that it can hold from the oven.
  size_t Armful() {
    StandOn(First<FacilityMaker>(), "product");
    // The long stay lets the oven bake enough to fill the cat's hands. Products it already carried
    // count too, so a second call gives the new limit and not the difference.
    game->Step(40 * kFramesPerSecond);
    return game->State().player.carrying.size();
  }

  // From one product to the next.
  float MakingSeconds(const FacilityMaker& maker) {
    ProductStacker& tray = *maker.GetProductStacker();
    tray.Kill();
    tray.popCB.Raise(maker.ProductId());  // a maker with a full tray waits for this
    // The clock starts when the first product lies on the tray, because the wait for that one may
    // include a cycle already begun. From there to the second is one whole cycle.
    Await([&] { return tray.CurrentProductCount() == 1; }, 10);
    const std::int64_t start = Scene::Instance()->FrameCount();
    Await([&] { return tray.CurrentProductCount() == 2; }, 10);
    return static_cast<float>(Scene::Instance()->FrameCount() - start) * kFrameTime;
  }
};

TEST_F(UpgradeScreensTest, TheCatCarriesMoreAndRunsFaster) {
  StartAt({.level = 6, .money = kFortune});
  const float stride = Stride();
  ASSERT_GT(stride, 0);
  EXPECT_EQ(Armful(), Config().PlayerStack);

  BuyFrom("UpgradeButton", {"Carry more", "Run faster"});
  EXPECT_EQ(kFortune - Purse(),
            LevelsOf(PlayerStack)[0].BuyPrice + LevelsOf(PlayerSpeed)[0].BuyPrice);
  // The effect is added to the base stack, while the speed below is a percentage of the base
  // speed.
  EXPECT_EQ(Armful(), Config().PlayerStack + FirstEffect(PlayerStack));
  EXPECT_NEAR(100 * Stride() / stride, 100 + FirstEffect(PlayerSpeed), 0.5);
  EXPECT_THAT(Events("m_upgrade_unit", {"spend", "skip", "upgrade", "level"}),
              ElementsAre("money null player_stack 1", "money null player_speed 1"));

  game.Restart();
  FinishLoading(game);
  CloseOffers();
  // The stride from before the purchase is still the base, so this fails if the bought speed was
  // not saved.
  EXPECT_NEAR(100 * Stride() / stride, 100 + FirstEffect(PlayerSpeed), 0.5);
}

TEST_F(UpgradeScreensTest, HigherPricesAndTakingsReachTheTill) {
  StartAt({.level = 6, .money = kFortune});
  BuyFrom("UpgradeButton", {"Earn more"});
  BuyFrom("FacilityButton", {"Hire a cashier", "Extra cheese", "Extra fizz"});
  ASSERT_EQ(StaffOf(E_NPC::Cashier).size(), 1);

  // The cat brings a single pizza and walks off, and the new cashier sells it.
  FacilityCounter& counter = First<FacilityCounter>();
  StandOn(First<FacilityMaker>(), "product");
  // Leaving at the first pizza keeps the sale to a single one, so the till can be compared with
  // one price.
  ASSERT_TRUE(Await([] { return TheCat().ProductStackers()[0]->TempProductCount() == 1; }, 10));
  StandOn(counter, "product");
  game->Step(60);
  StandOn(First<FacilityMaker>(), "product");
  ASSERT_TRUE(Await([&] { return counter.Money().Value() > 0; }, 60));

  const Table_Stage_Base_Data& prices = TheStage().StageBaseData();
  // The facility's step is added before the percentage is applied: a price of 10 with 2 for the
  // cheese and a 50 percent buff gives 12 * 150 / 100 = 18.
  EXPECT_EQ(counter.Money().Value(), (prices.PizzaPrice + FirstEffect("Extra cheese")) *
                                         (100 + FirstEffect(PlayerPrice)) / 100);
  // This price carries the facility's step but not the percentage from "Earn more", although that
  // was bought as well.
  EXPECT_EQ(ProductPriceManager::Instance()->GetProductPrice(GameConfig::CokeIndex, 1),
            prices.CokePrice + FirstEffect("Extra fizz"));
}

TEST_F(UpgradeScreensTest, AHelperIsHiredInViewAndTrained) {
  StartAt({.level = 7, .money = kFortune});
  Press("UpgradeButton");
  Press("StaffTab");
  Buy("Hire a helper");
  ASSERT_TRUE(Await([] { return StaffOf(E_NPC::Normal).size() == 1; }, 5));
  Staff& helper = *StaffOf(E_NPC::Normal).front();
  // The screen is still open, so the helper has to stand at least 48 points above its ribbon to be
  // seen.
  EXPECT_LT(ScreenPointOf(helper.GetNode()).y, ScreenPointOf(Part("Ribbon")).y - 48);
  // With the first level bought, the row must already show the price of the second.
  ExpectTexts({std::to_string(LevelsOf(NpcHireStaff)[1].BuyPrice)});

  Buy("Staff carry more");
  Buy("Staff run faster");
  Press("CloseButton");
  EXPECT_NEAR(100 * helper.currentMoveSpeed / helper.NpcData().NpcSpeed,
              100 + FirstEffect(NpcSpeed), 0.1);
  const int armful = helper.NpcData().MaxStack + FirstEffect(NpcStack);
  EXPECT_TRUE(Await([&] { return helper.GetAllStackerCurrentCount() == armful; }, 120));
}

TEST_F(UpgradeScreensTest, AdvertisementsCountTowardEachLevelUpToTheLast) {
  StartAt({.level = 6});
  Press("UpgradeButton");
  Node& row = Row("Run faster");
  Node& adButton = Part(row, "AdButton");

  // The money button is judged when the row is laid out.
  UserData::Instance()->SetGoods(GoodsType::Money, kFortune);
  // The row was laid out with an empty purse, so this tap buys nothing. The loop below still
  // starts with no mark lit, and the whole fortune is there at the end.
  Buy("Run faster");
  // Neither outcome may count toward the level: the button must still show the full number when
  // the loop begins.
  for (const char* outcome : {"close", "fail"}) {
    LetAdvertisements(outcome);
    Tap(adButton);
  }
  LetAdvertisements("reward");

  const std::vector<Table_Upgrade_Data> levels = LevelsOf(PlayerSpeed);
  std::vector<std::string> events;
  for (const Table_Upgrade_Data& level : levels) {
    // With a BuyPriceAD of 3 the button reads 3/3, 2/3 and 1/3, and the third advertisement lights
    // the mark and moves the row on to the next level.
    for (int left = level.BuyPriceAD; left > 0; --left) {
      EXPECT_EQ(LitMarks(row), level.Level - 1);
      EXPECT_EQ(TextOf(adButton), fmt::format("{}/{}", left, level.BuyPriceAD));
      ExpectTexts({std::to_string(level.BuyPrice), PercentText(level)});
      Tap(adButton);
    }
    // One event is expected for a whole level, not one for each advertisement.
    events.push_back(fmt::format("ad N {}", level.Level));
  }

  // Past the last level both buttons read "Max" and do nothing. The matcher needs a separate text
  // on the screen for each of the two.
  Tap(adButton);
  Buy("Run faster");
  ExpectTexts({"Max", "Max", PercentText(levels.back())});
  EXPECT_EQ(UserData::Instance()->GetBuff(PlayerSpeed), levels.back().Value);
  EXPECT_EQ(Purse(), kFortune);
  EXPECT_EQ(Events("m_upgrade_unit", {"spend", "skip", "level"}), events);
}

TEST_F(UpgradeScreensTest, TheOfficeDeskOpensTheStaffTabAtEachVisit) {
  StartAt({.level = 8});
  for (int visit = 0; visit < 2; ++visit) {
    StandOn(First<FacilityHR>(), "input");
    Settle();
    ExpectTexts({"Hire a helper"});
    // Walking away is enough to close the screen, and the second round shows that coming back
    // opens it again.
    TheStage().SetPlayerStartPoint();
    Settle();
    EXPECT_THAT(OpenPopups(), IsEmpty());
  }
}

TEST_F(UpgradeScreensTest, AFacilityUpgradeTakesItsPriceAndEarnsItsDecoration) {
  const Table_FacilityUpgrade_Data step = FirstStep("Hotter oven");
  ASSERT_GE(step.RewardDecoId, 1);
  // One coin more than the price: the first purchase leaves 1, and the second tap cannot pay and
  // must change nothing.
  StartAt({.level = 6, .money = step.FacilityUpgradePrice + 1});
  Press("FacilityButton");
  ExpectTexts({fmt::format("0/{}", Config().DecoTotal)});
  // Row throws for a name that is not listed, and at level 6 the packer is not on offer yet.
  EXPECT_THROW(Row("Hire a packer"), DriveError);

  Buy("Hotter oven");
  Buy("Hotter oven");
  ExpectTexts({fmt::format("1/{}", Config().DecoTotal)});
  EXPECT_EQ(LitMarks(Row("Hotter oven")), 1);
  EXPECT_EQ(Purse(), 1);
  // The first purchase is reported here as level 0, whereas the events for unit upgrades begin at
  // 1.
  EXPECT_THAT(Events("m_upgrade_machine", {"idx", "level"}),
              ElementsAre(fmt::format("{} 0", step.RewardDecoId)));
}

TEST_F(UpgradeScreensTest, MachinesWorkFasterAndHoldMore) {
  StartAt({.level = 11, .money = kFortune});
  for (const auto& [maker, faster, bigger] :
       {std::tuple(&First<FacilityMaker>(), "Hotter oven", "Bigger pizza tray"),
        std::tuple(&Fountain(), "Faster fountain", "Bigger cola tray")}) {
    const float seconds = MakingSeconds(*maker);
    BuyFrom("FacilityButton", {faster, bigger});
    // Value1 is a number of seconds taken off the making time, not a percentage.
    EXPECT_NEAR(MakingSeconds(*maker), seconds - FirstStep(faster).Value1, 0.05);
    // MakingSeconds emptied the tray, so it gets a minute to fill up and stop at its new limit.
    game->Step(60 * kFramesPerSecond);
    EXPECT_EQ(maker->GetProductStacker()->CurrentProductCount(),
              maker->FacilityData().ProductStackDefault + FirstEffect(bigger));
  }

  BuyFrom("FacilityButton", {"Bigger packing table", "Fancy boxes"});
  const FacilityPackageMaker& table = First<FacilityPackageMaker>();
  EXPECT_EQ(table.OutputStacker()->maxProductCount,
            table.FacilityData().ProductStackDefault + FirstEffect("Bigger packing table"));
  EXPECT_EQ(ProductPriceManager::Instance()->GetProductPrice(GameConfig::PizzaPackageIndex, 1),
            TheStage().StageBaseData().PizzaBoxPrice + FirstEffect("Fancy boxes"));
}

TEST_F(UpgradeScreensTest, APackerHiredBeforeItsTableStartsOnceThatIsBought) {
  StartAt({.level = 9, .money = kFortune});
  BuyFrom("FacilityButton", {"Hire a packer"});
  FacilityPackageMaker& table = First<FacilityPackageMaker>();
  // The packer is hired while the table is still unbought. Standing here pays for it, and the
  // packer must then take up work without being hired again.
  StandOn(table, "purchase");
  ASSERT_TRUE(Await([&] { return table.IsPurchased(); }, 20));

  ASSERT_GT(Armful(), 0);
  StandOn(table, "input");
  EXPECT_TRUE(Await([&] { return table.OutputStacker()->CurrentProductCount() > 0; }, 30));
  EXPECT_EQ(game->State().staff, 1);
}

// The screens have rows and marks enough for the tables, and what is bought on them is kept.
TEST_F(UpgradeScreensTest, EveryUpgradeOfEveryShopIsBought) {
  const auto buyAll = [&](const char* list) {
    for (const auto& row : Part(list).Children()) {
      if (!row->IsActiveSelf()) continue;
      const Node& button = Part(Row(TextOf(Part(*row, "Name"))), "MoneyButton");
      int levels = 0;
      // Taps without settling in between, to get through the many levels quickly. The limit of 20
      // ends the loop if a row never reaches "Max".
      for (; TextOf(button) != "Max" && levels < 20; ++levels) game->Tap(ScreenPointOf(button));
      // As many marks as taps means that each tap bought exactly one level and that the row has a
      // mark for each.
      EXPECT_EQ(LitMarks(*row), levels);
    }
  };
  for (const int stage : {1, 2, 3}) {
    SCOPED_TRACE(stage);
    StartAt({.stage = stage, .money = kFortune});
    Press("FacilityButton");
    buyAll("Content");
    ExpectTexts({fmt::format("{0}/{0}", Config().DecoTotal)});
    Press("CloseButton");
    Press("UpgradeButton");
    buyAll("Rows");
    Press("StaffTab");
    buyAll("Rows");

    game.Restart();
    FinishLoading(game);
    CloseOffers();
    // The Value of the last level is the total number of helpers, so the levels are not summed.
    // The same holds for the cat's stack below.
    EXPECT_EQ(StaffOf(E_NPC::Normal).size(), LevelsOf(NpcHireStaff).back().Value);
    EXPECT_EQ(StaffOf(E_NPC::Maker).size(), 1);
    EXPECT_EQ(TheStage().GetDecorationOpened(), Config().DecoTotal);
    EXPECT_EQ(TheCat().ProductStackers().front()->maxProductCount,
              Config().PlayerStack + LevelsOf(PlayerStack).back().Value);
  }
}

TEST_F(UpgradeScreensTest, AMartRowFollowsThePurse) {
  const std::vector<Table_Upgrade_Data> levels = LevelsOf(PlayerSpeed);
  StartAt({.level = 6, .money = levels[0].BuyPrice + 1});
  Node& row = Make(R"(<Use template="UI/Popups/Upgrades/MartRow"/>)");
  std::vector<int> levelsTapped;
  row.GetComponent<UpgradeMartElement>()->SetBuffData(
      BuffId(PlayerSpeed).index, [&](int, int level) { levelsTapped.push_back(level); });
  Node& button = Part(row, "MoneyButton");
  Settle();
  Tap(button);
  Tap(button);
  ExpectTexts({"Lv.2", PercentText(levels[0]), PercentText(levels[1]), Short(levels[1].BuyPrice)});
  EXPECT_EQ(Purse(), 1);
  // The callback runs for the second tap too, with level 2, although the purse could not pay for
  // it.
  EXPECT_THAT(levelsTapped, ElementsAre(1, 2));

  // The reference follows the button's live colour, while the copy keeps the shade it has when the
  // purse is too small.
  const Color& paint = button.GetComponent<Image>()->color;
  const Color grey = paint;
  // No frame is stepped before the check, so the row has to repaint as soon as the money changes.
  UserData::Instance()->SetGoods(GoodsType::Money, levels[1].BuyPrice);
  EXPECT_NE(paint, grey);
}

}  // namespace
}  // namespace qb
