/*
 * Lets a staffed shop run by itself for thirty minutes of game time and stops at the first thing
 * that goes wrong. After each frame RunMinute hands the customers, the staff and the cat to Watch,
 * which checks where they stand and how long they have been walking. Each minute must also see a
 * customer out, and at the end the number of nodes is held against the first half of the run, to
 * show that they do not pile up.
 */
#include <map>

#include "engine/navigation/Navigation.h"
#include "tests/support/FloorTest.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace qb {
namespace {

struct ShopDay {
  int stage = 1;
  std::uint64_t seed = 1;
  bool hasAutoPlay = false;
};

// This text also becomes the test's name, as in stage1seed4auto, so it may hold only letters,
// digits and underscores and must differ for each day.
void PrintTo(const ShopDay& day, std::ostream* out) {
  *out << "stage" << day.stage << "seed" << day.seed << (day.hasAutoPlay ? "auto" : "");
}

struct LongStaffedShopTest : FloorTest, Tracked, testing::WithParamInterface<ShopDay> {
  // A cat off the mesh by less than its own radius, in floor units, touches nothing.
  static constexpr float kClearance = 0.25f;
  // Half a minute, at the 60 frames a second that RunMinute counts with.
  static constexpr int kLongestWalkFrames = 30 * 60;

  void Watch(const Chaser& walker) {
    const Vec2 at = walker.GetNode().Position2D();
    const Affine toFloor = kFloorProjection.Inverse();
    const Vec2 offMesh = at - Navigation::Instance()->Mesh()->Nearest(at).point;
    // A walker seen for the first time starts at zero, and a frame of standing still sets it back
    // there, so only one unbroken walk can reach the limit.
    int& frames = framesWalked[&walker];
    frames = walker.IsMoving() ? frames + 1 : 0;

    const Vec2 floor = toFloor.Point(at);
    // The offset is a difference between two points, so it is converted as a direction, without
    // the projection's shift.
    ASSERT_LE(glm::length(toFloor.Direction(offMesh)), kClearance)
        << walker.GetNode().name << " is in the furniture at " << floor.x << " " << floor.y;
    ASSERT_LT(frames, kLongestWalkFrames)
        << walker.GetNode().name << " is stuck at " << floor.x << " " << floor.y;
  }

  void RunMinute() {
    // A fatal failure inside Watch returns only from Watch, so the loop has to look for it itself.
    for (int frame = 0; frame < 60 * 60 && !HasFatalFailure(); ++frame) {
      game->Step();
      for (const Customer* customer : Floor().currentCustomers) Watch(*customer);
      for (const Staff* staff : Floor().currentStaffs) Watch(*staff);
      Watch(TheCat().GetPlayerAI());
      ASSERT_FALSE(PopupManager::Instance()->IsPopup()) << game->State().popups.back();
    }
  }

  static size_t LiveObjects() { return Scene::Instance()->NodeCount(); }

  std::map<const Chaser*, int> framesWalked;
};

TEST_P(LongStaffedShopTest, RunsByItselfForHalfAnHour) {
  game.options.seed = GetParam().seed;
  SkipTo(game, {.stage = GetParam().stage, .stockers = 3, .hasPostsStaffed = true});
  UIManager::Instance()->AutoPlay(GetParam().hasAutoPlay);
  int sales = 0;
  TheStage().customerOutCallback.Add(this, [&] { ++sales; });

  size_t mostObjectsEarly = 0;
  for (int minute = 0; minute < 30; ++minute) {
    ASSERT_NO_FATAL_FAILURE(RunMinute()) << "minute " << minute;
    // Reading the count also clears it, so a busy minute cannot cover for a later one without
    // customers.
    ASSERT_GT(std::exchange(sales, 0), 0) << "minute " << minute;
    if (minute < 15) mostObjectsEarly = std::max(mostObjectsEarly, LiveObjects());
  }
  // A tenth above the early peak is allowed, so a peak of 1000 nodes lets the run end with 1100.
  // Multiplying before dividing keeps the whole-number result close.
  EXPECT_LE(LiveObjects(), mostObjectsEarly * 11 / 10);
}

INSTANTIATE_TEST_SUITE_P(, LongStaffedShopTest,
                         testing::Values(ShopDay{1, 1}, ShopDay{1, 2}, ShopDay{1, 3}, ShopDay{2, 1},
                                         ShopDay{3, 1}, ShopDay{1, 4, true}, ShopDay{3, 2, true}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace qb
