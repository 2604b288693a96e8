/*
 * Plays the cat through raw touches and checks its walking speed, the pinch zoom, taps and what it
 * carries. The first fixture turns a stick offset into a speed measured from the cat's position.
 * The second gathers products by standing on the spots of facilities, then compares the carried
 * list in the game state with the products found under the hand's node. Restarts and changes of
 * shop come between two such readings, so each test shows what outlives them.
 */
#include <set>
#include <string_view>

#include "characters/ClickableObject.h"
#include "engine/render/Camera.h"
#include "tests/support/FloorTest.h"

namespace qb {
namespace {

using testing::AllOf;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

struct PlayerTest : FloorTest, Tracked {
  static constexpr Vec2 kMiddle{375, 800};

  // The camera first shows what is for sale.
  void SetUp() override {
    SkipTo(game, {.level = kFirstTableLevel});
    Run(10);
  }

  // World units a second with the stick pushed that far to the right; the cat is put back.
  float SpeedWithStickAt(float pixels) {
    const Vec2 start = TheCat().GetNode().Position2D();
    game->Touch(TouchPhase::Down, kMiddle);
    // The press gets a frame of its own, so that the move after it is seen as an offset from where
    // the finger went down.
    game->Step();
    game->Touch(TouchPhase::Move, kMiddle + Vec2(pixels, 0));
    // These three frames are the 3 in the divisor below, so the two change together. The cat must
    // be at full speed from the first of them, or the average falls short of the setting.
    game->Step(3);
    const float distance = TheCat().GetNode().Position2D().x - start.x;
    // The finger lifts and a frame passes before the cat is put back, so that the stick no longer
    // moves it and the next call starts from the same place.
    game->Touch(TouchPhase::Up, kMiddle);
    game->Step();
    TheCat().SetPosition(start);
    return distance / (3 * kFrameTime);
  }
};

TEST_F(PlayerTest, WalksAtFullSpeedHoweverFarTheStickIsPushed) {
  const Table_Config_Setting& settings = TableManager::Config_Setting();
  EXPECT_EQ(SpeedWithStickAt(0), 0);
  EXPECT_NEAR(SpeedWithStickAt(20), settings.PlayerSpeed, 0.01);
  EXPECT_NEAR(SpeedWithStickAt(-300), -settings.PlayerSpeed, 0.01);

  // The 20 is a percentage, hence the factor of 1.2. It applies to the vehicle's speed as well,
  // which replaces the walking speed as the base.
  UserData::Instance()->AddAdsBuff(E_BuffGroup::PlayerSpeed, 20);
  EXPECT_NEAR(SpeedWithStickAt(50), settings.PlayerSpeed * 1.2, 0.01);
  TheCat().EquipVehicle(true);
  EXPECT_NEAR(SpeedWithStickAt(50), settings.PlayerVacuumSpeed * 1.2, 0.01);
}

TEST_F(PlayerTest, APinchZoomsWithinItsLimits) {
  // Finger 0 stays at y 500 and only finger 1 moves, from 500 + from to 500 + to. The size is not
  // reset between calls, so each pinch starts from what the last one left.
  const auto pinch = [&](float from, float to) {
    for (const int finger : {0, 1})
      game->Touch(TouchPhase::Down, {375, 500 + from * finger}, finger);
    game->Step();
    game->Touch(TouchPhase::Move, {375, 500 + to}, 1);
    game->Step();
    for (const int finger : {0, 1}) game->Touch(TouchPhase::Up, {375, 500 + to * finger}, finger);
    game->Step();
    return Camera::Main()->orthographicSize;
  };
  const Table_Config_Setting& settings = TableManager::Config_Setting();
  // Fingers that close from 300 to 200 apart widen the view by 1. The next two pinches go much
  // farther than the range allows, so they must land exactly on a limit.
  EXPECT_NEAR(pinch(300, 200), settings.MainCameraDefault + 1, 1e-3);
  EXPECT_EQ(pinch(600, 10), settings.MainCameraMax);
  EXPECT_EQ(pinch(10, 700), settings.MainCameraMin);
}

TEST_F(PlayerTest, ATapClicksWhatIsUnderItAndADragDoesNot) {
  AssetLoader::Instance()->Provide("Templates/Toy.xml", R"(<Node>
    <ClickableObject boxCollider="."/><BoxCollider layer="Target" size="4"/></Node>)");
  Node& toy = *Instantiate("Templates/Toy", Scene::Instance()->Root());
  // The touch point is flipped into the camera's screen coordinates first and then turned into a
  // world point, which puts the toy right under the finger.
  toy.SetPosition(Camera::Main()->ScreenToWorld(FlipScreenPoint(kMiddle)));
  int clicks = 0;
  toy.GetComponent<ClickableObject>()->SetClickAction(this, [&] { ++clicks; });

  // The drag goes down and lifts at the very point that the tap uses, so only the movement in
  // between can keep it from being a click.
  SpeedWithStickAt(40);
  EXPECT_EQ(clicks, 0);
  game->Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
}

// A kind for the cat to carry, and the spots that a player stands on to get it, by facility level.
struct Carrying {
  std::string_view name;
  int kind;
  // Visited in this order, each as a facility level and the name of a spot there. A box needs the
  // order, as the packer has to be fed before it gives anything out.
  std::vector<std::pair<int, std::string_view>> spots;

  // GoogleTest finds this through the argument's type and prints the name when a test fails,
  // instead of raw bytes.
  friend void PrintTo(const Carrying& carrying, std::ostream* out) { *out << carrying.name; }
};

// HandsTest starts at this level too, because Fetch uses the facility that it looks up without
// checking that there is one.
constexpr int kPackerLevel = 10;
const Carrying kPizza{"Pizza", GameConfig::PizzaIndex, {{FloorTest::kOvenLevel, "product"}}};
const Carrying kCola{"Cola", GameConfig::CokeIndex, {{FloorTest::kOvenLevel + 1, "product"}}};
// A pizza goes into the packing machine and is taken out boxed.
const Carrying kBox{"Box",
                    GameConfig::PizzaPackageIndex,
                    {{FloorTest::kOvenLevel, "product"},
                     {kPackerLevel, "input"},
                     {kPackerLevel, "maker"},
                     {kPackerLevel, "output"}}};

struct HandsTest : FloorTest {
  void SetUp() override { SkipTo(game, {.level = kPackerLevel}); }

  void Fetch(const Carrying& carrying) {
    for (const auto& [level, spot] : carrying.spots) {
      StandOn(*TheStage().GetFacilityByLevel(level), spot);
      Run(5);
    }
  }
  void KillAndRestart() {
    game.KillAndRestart();
    FinishLoading(game);
  }
  std::vector<int> Carried() { return game->State().player.carrying; }

  // What the hands hold, with what is inside a box.
  static std::multiset<int> Held() {
    // A multiset, so that the order in which the nodes are found does not matter while the number
    // of each kind still does.
    std::multiset<int> kinds;
    for (const Product* product : Hand().GetNode().GetComponentsInChildren<Product>())
      kinds.insert(product->productIndex);
    return kinds;
  }
};

struct EachKindInHand : HandsTest, testing::WithParamInterface<Carrying> {};

TEST_P(EachKindInHand, ComesBackAfterAKillAsWhatItWas) {
  const int kind = GetParam().kind;
  Fetch(GetParam());
  const std::vector<int> carried = Carried();
  // Each() passes on an empty list, so the list must also be shown to hold something.
  ASSERT_THAT(carried, AllOf(Not(IsEmpty()), Each(kind)));
  const std::multiset<int> held = Held();

  KillAndRestart();
  EXPECT_EQ(Carried(), carried);
  EXPECT_EQ(Held(), held);
  // Cola is tried against a pizza, and both a pizza and a box against cola or pizza, whichever
  // they are not.
  const int otherKind =
      kind == GameConfig::PizzaIndex ? GameConfig::CokeIndex : GameConfig::PizzaIndex;
  EXPECT_FALSE(Hand().CanPush(otherKind)) << "a hand holds one kind";
}

INSTANTIATE_TEST_SUITE_P(, EachKindInHand, testing::Values(kPizza, kCola, kBox),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HandsTest, EachShopKeepsWhatTheCatCarriedThere) {
  Fetch(kPizza);
  const std::vector<int> carried = Carried();
  ASSERT_THAT(carried, Not(IsEmpty()));

  GoToStage(game, 2);
  EXPECT_THAT(Carried(), IsEmpty());
  // The kill comes while the cat is in the second shop, so what it finds back in the first must
  // have come through the save and not from memory.
  KillAndRestart();
  EXPECT_THAT(Carried(), IsEmpty());
  GoToStage(game, 1);
  EXPECT_EQ(Carried(), carried);
}

}  // namespace
}  // namespace qb
