#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "tests/support/TestEngine.h"

namespace qb {
namespace {

using testing::ElementsAre;

struct PhysicsTest : testing::Test, TestEngine, Tracked {
  Collider& Place(const std::string& attributes, const std::string& collider) {
    return *Make("<Node " + attributes + "><" + collider + "/></Node>").GetComponent<Collider>();
  }

  void Listen(Collider& collider) {
    collider.onEnter.Add(this, [this](Collider& it) { heard.push_back("+" + it.GetNode().name); });
    collider.onExit.Add(this, [this](Collider& it) { heard.push_back("-" + it.GetNode().name); });
  }

  void MovePlayer(Vec2 position) {
    player.SetPosition(position);
    Step();
  }

  Node& player =
      Place("name='Cat' position='50 50'", "CircleCollider layer='Player' radius='0.2'").GetNode();
  std::vector<std::string> heard;
};

TEST_F(PhysicsTest, ABoxOnTheFloorIsARhombus) {
  Collider& spot = Place("flat='true'", "BoxCollider size='2'");
  Listen(spot);
  int stays = 0;
  spot.onStay.Add(this, [&](Collider&) { ++stays; });

  MovePlayer({1.2f, 0.6f});
  EXPECT_THAT(heard, testing::IsEmpty()) << "inside its bounds only";
  MovePlayer({1.5f, 0});
  player.SetLocalScale(Vec2(-1, 1));
  Step(3);
  MovePlayer({1.7f, 0});
  EXPECT_THAT(heard, ElementsAre("+Cat", "-Cat"));
  EXPECT_EQ(stays, 3);
}

TEST_F(PhysicsTest, OnlyThePairsThatMatterTouch) {
  Listen(Place("name='Guest'", "CircleCollider layer='Walker'"));
  Place("name='Other'", "CircleCollider layer='Walker'");
  Place("name='Spot'", "BoxCollider");
  Place("name='Door'", "PolygonCollider layer='Doorway' points='0 0, 1 0, 0 1'");
  Step();
  MovePlayer({0, 0});
  EXPECT_THAT(heard, ElementsAre("+Door", "+Cat"));
}

TEST_F(PhysicsTest, EveryEnterHasItsExitHoweverTheContactEnds) {
  Listen(*player.GetComponent<Collider>());
  Collider& hidden = Place("name='Hidden'", "BoxCollider");
  Collider& doomed = Place("name='Doomed'", "BoxCollider");
  Collider& shy = Place("name='Shy'", "BoxCollider");
  shy.onEnter.Add(this, [&](Collider&) { shy.GetNode().SetActive(false); });
  MovePlayer({0, 0});
  EXPECT_THAT(heard, ElementsAre("+Hidden", "+Doomed"));

  hidden.GetNode().SetActive(false);
  EXPECT_EQ(heard.back(), "-Hidden");
  doomed.GetNode().Destroy();
  Step();
  hidden.GetNode().SetActive(true);
  Step();
  EXPECT_THAT(heard, ElementsAre("+Hidden", "+Doomed", "-Hidden", "-Doomed", "+Hidden"));
}

TEST_F(PhysicsTest, ABarrierSlidesThePlayerAlongUntilItBecomesATrigger) {
  Collider& gate = Place("position='1 0'", "BoxCollider size='0.1 20' isTrigger='false'");
  const auto walk = [&] {
    for (int i = 0; i < 30; ++i) MovePlayer(player.Position2D() + Vec2(0.1f));
  };
  MovePlayer({0, 0});
  walk();
  EXPECT_LT(glm::distance(player.Position2D(), Vec2(0.75f, 3)), 1e-3);

  gate.isTrigger = true;
  walk();
  EXPECT_GT(player.Position2D().x, 3);
}

TEST_F(PhysicsTest, PointQueriesSeeACircleOnTheFloorAsAnEllipse) {
  Collider& disc = Place("flat='true'", "CircleCollider layer='Target' radius='1'");
  EXPECT_THAT(Physics::Instance()->OverlapPoint({0.9f, 0}), ElementsAre(&disc));
  EXPECT_THAT(Physics::Instance()->OverlapPoint({0, 0.6f}), testing::IsEmpty());
}

}  // namespace
}  // namespace qb
