/*
 * Checks that what a frame stores is kept only if the frame completes, and how pausing and
 * quitting are announced to listeners.
 */
#include <gmock/gmock.h>

#include "engine/base/Errors.h"
#include "tests/support/TestEngine.h"

namespace qb {
namespace {

class EngineTest : public testing::Test, public TestEngine, public Tracked {};

TEST_F(EngineTest, AFrameThatThrowsStoresNothing) {
  // Posted work runs within the next Step, so this frame commits 10 as the value to fall back on.
  mainQueue.Post([&] { store.Set("money", "10"); });
  Step();
  mainQueue.Post([&] {
    store.Set("money", "0");
    throw FatalError("before the goods were handed over");
  });
  EXPECT_THROW(Step(), FatalError);
  EXPECT_EQ(store.Get("money"), "10");
}

TEST_F(EngineTest, QuitPausesFirstAndOnlyChangesOfStateAreAnnounced) {
  std::vector<std::string> heard;
  engine.onPause.Add(this,
                     [&](bool isPaused) { heard.emplace_back(isPaused ? "pause" : "resume"); });
  engine.onQuit.Add(this, [&] {
    heard.emplace_back("quit");
    store.Set("left", "now");
  });

  // The engine starts unpaused, so the first false and the repeated true announce nothing.
  for (const bool isPaused : {false, true, true, false}) engine.SetPaused(isPaused);
  engine.Quit();

  EXPECT_THAT(heard, testing::ElementsAre("pause", "resume", "pause", "quit"));
  // Would undo the write if quitting had not committed it.
  store.Rollback();
  EXPECT_EQ(store.Get("left"), "now");
}

}  // namespace
}  // namespace qb
