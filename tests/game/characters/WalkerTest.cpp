/*
 * Sends a robot across a walled room and checks its way, its arrival and its facing; path
 * smoothing and uniform colours are tested apart from it. SetUp builds the room and its mesh
 * before it makes the walker. A test then calls Send to place the walker and set it off, and
 * Finish to step the game until it stands still. The arrivals counter, raised by the walker's own
 * event, tells whether it reported the goal.
 */
#include "characters/CatBody.h"
#include "core/PrefabManager.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/FloorTest.h"

namespace qb {
namespace {

// A member of staff without a post, on a floor of the test's own far from the shop: a room of 10 by
// 10 with a thin wall across it that leaves a gap at one end.
struct WalkerTest : FloorTest, Tracked {
  // The 60 matches the floor position of the room below, so InRoom(4.6, 5) is the floor point
  // (64.6, 5).
  static Vec2 InRoom(float x, float y) { return kFloorProjection.Point({60 + x, y}); }

  void SetUp() override {
    SkipTo(game, {.level = 2});
    // The wall covers 4.875 to 5.125 across and ends at 8 of 10, so the way round it leads through
    // the last 2 units.
    AssetLoader::Instance()->Provide("Templates/Room.xml", R"(<Node floor="60 0">
      <NavMeshFloor rects="0 0 10 10"/><NavMeshModifier rects="4.875 0 5.125 8"/></Node>)");
    Node& room = *Instantiate("Templates/Room", Scene::Instance()->Root());
    wall = room.GetComponent<NavMeshModifier>();
    goal = &room.AddChild("Goal");
    Floor().UpdateNavMesh();
    Run(0.5f);

    walker = PrefabManager::Instance()->GetPrefab<Staff>(PrefabManager::KEY_Staff, room);
    walker->InitStaff({.Type = E_NPC::Robot, .NpcSpeed = 2});
    walker->destinationReachedEvent.Add(this, [this] { ++arrivals; });
  }

  // The position is set before the destination, so that the way is sought from the new place.
  void Send(Vec2 from, Vec2 to, RallyPointDir facing = RallyPointDir::None) {
    walker->SetPosition(from);
    goal->SetPosition(to);
    walker->SetDestination(*goal, facing);
  }

  // Answers the farthest that the walker gets from the mesh on its way.
  float Finish() {
    float farthest = 0;
    // This takes a sample each time that it is asked, so the whole walk is measured and not just
    // its end. The sample comes before the answer, so the last position counts too.
    const auto hasStopped = [&] {
      const Vec2 at = walker->GetNode().Position2D();
      const Vec2 nearest = Navigation::Instance()->Mesh()->Nearest(at).point;
      farthest = std::max(farthest, glm::distance(at, nearest));
      return !walker->IsMoving();
    };
    EXPECT_TRUE(game->StepUntil(hasStopped, 20));
    return farthest;
  }

  float ShortOfGoal() const {
    return glm::distance(walker->GetNode().Position2D(), goal->Position2D());
  }

  NavMeshModifier* wall = nullptr;
  Node* goal = nullptr;
  Staff* walker = nullptr;
  int arrivals = 0;
};

TEST(SmoothPathTest, NoPointIsBeyondReachOfTheLast) {
  // Points lie at most half a unit apart. The corner at (1.5, 0) comes twice, as the end of one
  // leg and the start of the next, and a single point has no leg and so gives nothing.
  EXPECT_THAT(Chaser::SmoothPath({{0, 0}, {1.5f, 0}, {1.5f, 0.5f}}),
              testing::ElementsAre(Vec2(0, 0), Vec2(0.5f, 0), Vec2(1, 0), Vec2(1.5f, 0),
                                   Vec2(1.5f, 0), Vec2(1.5f, 0.5f)));
  EXPECT_THAT(Chaser::SmoothPath({{1, 1}}), testing::IsEmpty());
}

TEST_F(WalkerTest, GoesRoundAThinWallAlthoughItsGoalIsWithinReachThroughIt) {
  Send(InRoom(4.6f, 5), InRoom(5.4f, 5));
  EXPECT_LT(Finish(), 0.05f);
  EXPECT_EQ(arrivals, 1);
  EXPECT_LT(ShortOfGoal(), Chaser::reachRadius);
  // The middle of the wall is at 60 + 5, so this shows that the walker stopped on the goal's side
  // of it.
  EXPECT_GT(kFloorProjection.Inverse().Point(walker->GetNode().Position2D()).x, 65);
}

TEST_F(WalkerTest, WalksEvenWithItsAgentOffAndFromOffTheMesh) {
  walker->GetNode().GetComponent<NavMeshAgent>()->SetEnabled(false);
  Send(InRoom(-1, 2), InRoom(8, 2), RallyPointDir::Left_Front);
  EXPECT_EQ(arrivals, 0);
  // The walker starts a unit outside the room. It gets time to step onto the mesh first, or Finish
  // would count that start as straying.
  Run(1);
  EXPECT_LT(Finish(), 0.05f);
  Run(0.5f);
  EXPECT_LT(ShortOfGoal(), 0.05f) << "a place with a facing is taken exactly";
  // The facing shows in the sign of the horizontal scale: 1 for left and -1 for right.
  EXPECT_EQ(walker->GetNode().LocalScale().x, 1);

  // No frame passes between this call and the checks, so the arrival and the turn must both happen
  // within it.
  walker->SetDestination(*goal, RallyPointDir::Right_Back);
  EXPECT_EQ(arrivals, 2) << "it is there already";
  EXPECT_EQ(walker->GetNode().LocalScale().x, -1);
}

TEST_F(WalkerTest, TakesANewWayWhenSomethingIsBuiltAcrossTheOld) {
  wall->isWalkable = true;
  Floor().UpdateNavMesh();
  Run(0.5f);
  Send(InRoom(1, 2), InRoom(9, 2));
  // The walker already has its straight way along y 2 when the wall closes across it, and has not
  // yet taken a step.
  wall->isWalkable = false;
  Floor().UpdateNavMesh();
  EXPECT_LT(Finish(), 0.05f);
  EXPECT_LT(ShortOfGoal(), Chaser::reachRadius);
}

TEST(CatBodyTest, AColourThatDoesNotParseLeavesItsSpritesAlone) {
  TestEngine engine;
  const Node& cat = engine.Make(R"(<Node><CatBody UniformSprites_1="A" UniformSprites_2="B"/>
    <Node name="A"><SpriteRenderer/></Node><Node name="B"><SpriteRenderer/></Node></Node>)");
  // The short form F80 is read as FF8800 even without a hash sign, while the second sprite keeps
  // the default colour.
  cat.GetComponent<CatBody>()->SetStaffUniform("F80", "plaid");
  const auto sprites = cat.GetComponentsInChildren<SpriteRenderer>();
  EXPECT_EQ(sprites[0]->color, Color::Parse("#FF8800"));
  EXPECT_EQ(sprites[1]->color, Color{});
}

}  // namespace
}  // namespace qb
