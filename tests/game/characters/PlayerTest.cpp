#include "characters/ClickableObject.h"
#include "engine/render/Camera.h"
#include "tests/support/FloorTest.h"

namespace qb {
namespace {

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
    game->Step();
    game->Touch(TouchPhase::Move, kMiddle + Vec2(pixels, 0));
    game->Step(3);
    const float distance = TheCat().GetNode().Position2D().x - start.x;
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

  UserData::Instance()->AddAdsBuff(E_BuffGroup::PlayerSpeed, 20);
  EXPECT_NEAR(SpeedWithStickAt(50), settings.PlayerSpeed * 1.2, 0.01);
  TheCat().EquipVehicle(true);
  EXPECT_NEAR(SpeedWithStickAt(50), settings.PlayerVacuumSpeed * 1.2, 0.01);
}

TEST_F(PlayerTest, APinchZoomsWithinItsLimits) {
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
  EXPECT_NEAR(pinch(300, 200), settings.MainCameraDefault + 1, 1e-3);
  EXPECT_EQ(pinch(600, 10), settings.MainCameraMax);
  EXPECT_EQ(pinch(10, 700), settings.MainCameraMin);
}

TEST_F(PlayerTest, ATapClicksWhatIsUnderItAndADragDoesNot) {
  AssetLoader::Instance()->Provide("Templates/Toy.xml", R"(<Node>
    <ClickableObject boxCollider="."/><BoxCollider layer="Target" size="4"/></Node>)");
  Node& toy = *Instantiate("Templates/Toy", Scene::Instance()->Root());
  toy.SetPosition(Camera::Main()->ScreenToWorld(FlipScreenPoint(kMiddle)));
  int clicks = 0;
  toy.GetComponent<ClickableObject>()->SetClickAction(this, [&] { ++clicks; });

  SpeedWithStickAt(40);
  EXPECT_EQ(clicks, 0);
  game->Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PlayerTest, AHandHoldsOneKindWhichComesBackAfterARestart) {
  ProductStacker* drinks = AtLevel<FacilityMaker>(kOvenLevel + 1).GetProductStacker();
  Run(10);
  EXPECT_TRUE(TheCat().TryPop(drinks, GameConfig::CokeIndex));
  Run(1);
  TheCat().SaveStackListOnQuit();
  game.Restart();
  FinishLoading(game);
  Run(10);

  ProductStacker* food = AtLevel<FacilityMaker>(kOvenLevel).GetProductStacker();
  EXPECT_FALSE(TheCat().TryPop(food, GameConfig::PizzaIndex));
  EXPECT_THAT(game->State().player.carrying, testing::ElementsAre(GameConfig::CokeIndex));
}

}  // namespace
}  // namespace qb
