#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/MonoSingleton.h"
#include "engine/scene/Scene.h"

namespace qb {
namespace {

// Writes down its hooks, and offers routines that do awkward things.
struct Diarist : Component {
  explicit Diarist(std::string& diary) : diary(diary) {}

  void Awake() override { diary += "awake "; }
  void OnEnable() override { diary += "enable "; }
  void Start() override { diary += "start "; }
  void OnDisable() override { diary += "disable "; }
  void OnDestroy() override { diary += "destroy "; }

  Routine Do(std::function<void()> deed) {
    const std::string local = "a text too long to be kept inline ";
    co_await NextFrame{};
    deed();
    diary += local.substr(0, 2);
    co_await NextFrame{};
    diary += "survived ";
  }

  Routine Sleep(float seconds) { co_await Seconds{seconds}; }

  Routine Descend(int depth) {
    if (depth > 0) co_await Descend(depth - 1);
  }

  Routine Follow(RoutineHandle other) {
    co_await other;
    diary += "followed ";
  }

  std::string& diary;
};

struct Ticker : Component {
  void Update() override { ++updates; }
  int updates = 0;
};

struct SceneTest : testing::Test {
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      scene.BeginFrame();
      scene.Update();
      scene.EndFrame();
    }
  }

  std::string diary;
  Scene scene;
  Ref<Node> node = &scene.Root().AddChild("Node");
  Ref<Diarist> diarist = &node->AddComponent<Diarist>(diary);
};

TEST_F(SceneTest, HooksRunInOrderAndHandlesEmptyAtTheEndOfTheFrame) {
  Step();
  node->SetActive(false);
  node->SetActive(true);
  node->Destroy();
  node->Destroy();
  EXPECT_TRUE(diarist);

  Step();
  EXPECT_EQ(diary, "awake enable start disable enable disable destroy ");
  EXPECT_FALSE(node);
  EXPECT_FALSE(diarist);
}

TEST_F(SceneTest, AComponentIsUpdatedOnceAFrameHoweverOftenItIsSwitched) {
  const Ticker& ticker = node->AddChild("Child").AddComponent<Ticker>();
  for (const bool isActive : {false, true, false, true}) node->SetActive(isActive);
  Step(2);
  node->SetActive(false);
  Step(2);
  node->SetActive(true);
  Step();
  EXPECT_EQ(ticker.updates, 3);
}

TEST_F(SceneTest, ARoutineThatEndsItselfRunsToItsNextWait) {
  const std::function<void()> deeds[] = {
      [&] { diarist->StopAllRoutines(); },
      [&] { node->SetActive(false), node->SetActive(true); },
      [&] { node->Destroy(); },
  };
  for (const auto& deed : deeds) {
    diary.clear();
    const RoutineHandle routine = diarist->StartRoutine(diarist->Do(deed));
    Step(3);
    EXPECT_THAT(diary, testing::HasSubstr("a "));
    EXPECT_THAT(diary, testing::Not(testing::HasSubstr("survived")));
    EXPECT_FALSE(routine.IsRunning());
  }
}

TEST_F(SceneTest, WaitsCountWholeFrames) {
  for (const auto& [seconds, frames] : {std::pair{0.0f, 1}, {0.015f, 1}, {0.1f, 6}, {3.0f, 180}}) {
    const RoutineHandle sleep = diarist->StartRoutine(diarist->Sleep(seconds));
    diarist->StartRoutine(diarist->Follow(sleep));
    diary.clear();
    Step(frames - 1);
    EXPECT_TRUE(sleep.IsRunning()) << seconds;
    Step();
    EXPECT_THAT(diary, testing::EndsWith("followed ")) << seconds;
  }
}

TEST_F(SceneTest, NestingRoutinesDoesNotGrowTheStack) {
  EXPECT_FALSE(diarist->StartRoutine(diarist->Descend(200'000)).IsRunning());
}

TEST_F(SceneTest, ANodeKeepsItsPlaceInTheWorldUnderANewParent) {
  node->SetLocalPosition(Vec3(1, 2, 3));
  node->SetLocalScale({-2, 2});
  Node& child = scene.Root().AddChild("Child");
  child.SetPosition(Vec3(5, 4, 1));

  child.SetParent(*node);
  EXPECT_EQ(child.LocalPosition(), Vec3(-2, 1, -2));
  node->SetLocalPosition(Vec2(0, 0));
  EXPECT_EQ(child.Position(), Vec3(4, 2, 1));
}

TEST_F(SceneTest, ARectangleFollowsItsAnchors) {
  node->SetSize({700, 400});
  Node& bar = node->AddChild("Bar");
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetPivot({0.5f, 1});
  bar.SetSizeDelta({-100, 50});
  EXPECT_EQ(bar.WorldRect(), (Rect{{-300, 150}, {300, 200}}));

  node->SetSize({300, 200});
  EXPECT_EQ(bar.WorldRect(), (Rect{{-100, 50}, {100, 100}}));
}

TEST_F(SceneTest, ASecondSingletonDestroysItsOwnNode) {
  struct Manager : MonoSingleton<Manager> {};
  Manager& first = node->AddComponent<Manager>();
  const Ref<Manager> second = &scene.Root().AddChild("Second").AddComponent<Manager>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(Manager::Instance(), &first);

  node->Destroy();
  Step();
  EXPECT_EQ(Manager::Instance(), nullptr);
}

}  // namespace
}  // namespace qb
