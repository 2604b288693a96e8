/*
 * Checks the pieces between the desktop and the game loop: FramePacer, which turns the time
 * between pictures into a number of game frames, and EventPump, which turns SDL events into Input.
 * The event tests push made-up events into SDL's own queue, so they take the same way as real
 * ones.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/desktop/EventPump.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/Window.h"

namespace qb {
namespace {

// At 20 hertz each picture has to bring three frames on average, while at 144 some bring none. Ten
// seconds must come to 600 either way, so fractions have to carry over.
TEST(FramePacerTest, ASecondIsSixtyFramesOnAnyDisplay) {
  for (const int hertz : {20, 50, 60, 75, 144}) {
    FramePacer pacer;
    int frames = 0;
    for (int picture = 0; picture < 10 * hertz; ++picture) frames += pacer.FramesDue(1.0 / hertz);
    EXPECT_EQ(frames, 600) << hertz;
  }
}

TEST(FramePacerTest, JitterIsSmoothedAndAStallIsDropped) {
  FramePacer pacer;
  // An hour would be 216,000 frames. What exceeds the maximum must be forgotten, or the pictures
  // below would still be catching up.
  EXPECT_EQ(pacer.FramesDue(3600), FramePacer::kMaxFramesPerPicture);
  for (int picture = 0; picture < 100; ++picture) {
    EXPECT_EQ(pacer.FramesDue(1.0 / 60 + (picture % 2 ? 0.002 : -0.002)), 1);
  }
}

// In a window of 575 × 667 the picture is 375 wide, with a bar of 100 on either side.
class EventPumpTest : public testing::Test {
 protected:
  EventPumpTest() {
    // SDL reads the driver's name when video starts, so this has to come before the window is
    // made. The members are optional for that reason.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetWindowSize(window.emplace().Handle(), 575, 667);
    pump.emplace(*window);
  }

  // Input shows the event only after the step, so a test can check it right after this returns.
  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    pump->Pump(input);
    input.Step();
  }
  void Mouse(Uint32 type, int x, int y) {
    Send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
  }

  Input input;
  std::optional<Window> window;
  // Declared after the window it was built on, so that it is destroyed first.
  std::optional<EventPump> pump;
};

TEST_F(EventPumpTest, TheMouseAndRealTouchesAreFingersOnThePicture) {
  // At x = 50 the mouse is on the left bar, outside the picture.
  Mouse(SDL_MOUSEBUTTONDOWN, 50, 300);
  EXPECT_EQ(input.TouchCount(), 0);
  Mouse(SDL_MOUSEBUTTONUP, 50, 300);

  Mouse(SDL_MOUSEBUTTONDOWN, 100, 0);
  // Half of 575 is 287.5, less the bar 187.5, doubled 375. SDL counts y from the top and the
  // picture from the bottom, so 1 becomes 0. The id does not fit in 32 bits and must not be cut.
  Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1LL << 40, .x = 0.5f, .y = 1}});
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.Touches()[0].position, Vec2(0, 1334));
  EXPECT_EQ(input.Touches()[1].position, Vec2(375, 0));

  pump->LiftAllFingers(input);
  input.Step();
  input.Step();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(EventPumpTest, EscapeIsBackButHoldingItIsNot) {
  Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_TRUE(input.IsBackPressed());
  // SDL marks the key events of a held key with repeat.
  Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_FALSE(input.IsBackPressed());
}

TEST_F(EventPumpTest, ClosingTheWindowIsNoticed) {
  Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_FALSE(pump->WasClosed());
  Send({.quit = {.type = SDL_QUIT}});
  EXPECT_TRUE(pump->WasClosed());
}

}  // namespace
}  // namespace qb
