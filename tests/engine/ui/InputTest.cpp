/*
 * Checks how Input turns posted events into per-frame state, on an Input of its own with no scene,
 * where nothing changes until Step is called.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace qb {
namespace {

TEST(Input, SpreadsAQuickTapOverTwoFrames) {
  Input input;
  input.PostTouch(TouchPhase::Down, 0, {10, 10});
  input.PostTouch(TouchPhase::Move, 0, {14, 10});
  input.PostTouch(TouchPhase::Up, 0, {15, 10});

  // Down and Up were posted together, yet each needs a frame of its own or a quick tap would be
  // missed. The move is folded into the second frame, whose delta is 15 - 10 = 5.
  input.Step();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Down);
  input.Step();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Up);
  EXPECT_EQ(input.Touches()[0].delta, Vec2(5, 0));
  input.Step();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, PinchesWithTwoFingersOrTheWheel) {
  Input input;
  input.PostTouch(TouchPhase::Down, 0, {100, 0});
  input.PostTouch(TouchPhase::Down, 1, {500, 0});
  input.Step();
  input.PostTouch(TouchPhase::Move, 0, {200, 0});
  input.PostTouch(TouchPhase::Move, 1, {400, 0});
  input.Step();
  // The fingers were 400 apart and are now 200 apart. The value holds for one frame and is 0 again
  // after a step without movement.
  EXPECT_FLOAT_EQ(input.Pinch(), -200);
  input.Step();
  EXPECT_EQ(input.Pinch(), 0);
  input.PostWheel(1);
  input.Step();
  EXPECT_GT(input.Pinch(), 0);
}

}  // namespace

}  // namespace qb
