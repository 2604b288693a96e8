#include <gtest/gtest.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"
#include "tests/support/TestEngine.h"

namespace qb {
namespace {

// Two floors that make a room of 10 by 10, with a wall across it that leaves a gap at the top.
struct NavigationTest : testing::Test, TestEngine {
  static Vec2 World(float x, float y) { return kFloorProjection.Point({x, y}); }
  static Vec2 Floor(Vec2 point) { return kFloorProjection.Inverse().Point(point); }

  RoutineHandle StartRebuild() { return surface.StartRoutine(surface.Rebuild()); }
  void Rebuild() {
    StartRebuild();
    Step(NavMeshSurface::kRebuildFrames);
  }

  static float PathLength(Vec2 from, Vec2 to) {
    const std::vector<Vec2> corners = Navigation::Instance()->FindPath(from, to);
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) {
      length += glm::distance(Floor(corners[i - 1]), Floor(corners[i]));
    }
    return length;
  }

  Node& stage = Make(R"(<Node>
    <NavMeshFloor rects="0 0 3.0625 10"/>
    <Node flat="true" floor="3.0625 0"><NavMeshFloor points="0 0, 6.9375 0, 6.9375 10, 0 10"/></Node>
    <Node name="Wall" floor="5 4"><NavMeshModifier size="1 8"/></Node>
  </Node>)");
  NavMeshModifier& wall = *stage.GetComponentInChildren<NavMeshModifier>();
  NavMeshSurface& surface = Root().AddChild("Surface").AddComponent<NavMeshSurface>();
  Node& cat = Make("<Node floor='2 2'><NavMeshAgent/></Node>");
};

TEST_F(NavigationTest, PathsGoRoundObstaclesAndStraightWhereThereAreNone) {
  EXPECT_EQ(PathLength(World(2, 2), World(8, 2)), 0);
  Rebuild();
  EXPECT_NEAR(PathLength(World(2, 2), World(8, 2)), 2 * std::hypot(2.25, 6.25) + 1.5, 0.3);

  wall.isWalkable = true;
  Rebuild();
  for (float y = 0.5f; y < 10; ++y) {
    EXPECT_EQ(Navigation::Instance()->FindPath(World(1, y), World(9, 10 - y)).size(), 2u) << y;
  }
}

TEST_F(NavigationTest, APathToWhereNobodyCanGoEndsAsNearAsItCan) {
  Rebuild();
  const Vec2 end = Floor(Navigation::Instance()->FindPath(World(2, 2), World(-20, 5)).back());
  EXPECT_LT(glm::distance(end, Vec2(0.25f, 5)), 0.01);
}

TEST_F(NavigationTest, ARebuildLandsOnItsFrameAndTakesInWhatChangedMeanwhile) {
  RoutineHandle rebuild = StartRebuild();
  Step(NavMeshSurface::kRebuildFrames - 1);
  EXPECT_EQ(Navigation::Instance()->Mesh(), nullptr);
  Step();
  EXPECT_FALSE(rebuild.IsRunning());

  rebuild = StartRebuild();
  Step();
  wall.GetNode().SetActive(false);
  Step(2 * NavMeshSurface::kRebuildFrames);
  EXPECT_FALSE(rebuild.IsRunning());
  EXPECT_NEAR(PathLength(World(2, 2), World(8, 2)), 6, 1e-3);
}

TEST_F(NavigationTest, AnAgentSlidesAlongAWall) {
  Rebuild();
  for (int frame = 0; frame < 60; ++frame) {
    cat.SetPosition(cat.Position2D() + World(0.1f, 0.05f));
    Step();
  }
  EXPECT_LT(glm::distance(Floor(cat.Position2D()), Vec2(4.25f, 5)), 0.15);
}

TEST_F(NavigationTest, AnAgentIsMovedOffANewObstacleAndFreedWhenItsStageGoes) {
  auto& agent = *cat.GetComponent<NavMeshAgent>();
  agent.Warp(World(5.2f, 2));
  Rebuild();
  EXPECT_NEAR(Floor(cat.Position2D()).x, 5.75, 0.1);

  agent.SetDestination(World(2, 2));
  StepSeconds(6);
  EXPECT_LT(glm::distance(cat.Position2D(), World(2, 2)), 0.01);

  stage.Destroy();
  Step();
  agent.Warp({40, 40});
  Rebuild();
  EXPECT_EQ(cat.Position2D(), Vec2(40, 40));
}

}  // namespace
}  // namespace qb
