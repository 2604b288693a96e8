/*
 * Checks the game as driven from outside, first in process through Answer and TestGame, then as
 * separate programs spoken to over their input and output. The program tests start binaries by
 * relative path, so they must run from the folder that holds bin.
 */
#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestGame.h"
#include "tools/drive/Protocol.h"
#include "tools/drive/StateJson.h"

namespace qb {
namespace {

using testing::HasSubstr;

TEST(DriveTest, ABadCommandIsRefusedAndTheGameGoesOn) {
  TestGame game;
  for (const char* line : {
           "nonsense",
           "[]",
           R"({"do":"dance"})",
           R"({"do":"step","frames":-1})",
           R"({"do":"step","frames":"many"})",
           R"({"do":"touch","phase":"hover","x":1,"y":1})",
           R"({"do":"touch","phase":"down","x":1e30,"y":1})",
           R"({"do":"route","to":[1]})",
           R"({"do":"open","popup":"PopupMenu"})",
           R"({"do":"skip","seconds":-1})",
           R"({"do":"press","button":"NoSuchButton"})",
           R"({"do":"shot","file":"/proc/no/such/folder.png"})",
       }) {
    // All lines go to the same game, so a refusal that left it in a bad state would show in a
    // later answer or in the step at the end.
    const Json answer = Answer(*game, line);
    EXPECT_EQ(answer["ok"], Json(false)) << line;
    EXPECT_TRUE(answer["error"].IsString()) << line;
  }
  EXPECT_EQ(Answer(*game, R"({"do":"step","frames":2})").Dump(), R"({"ok":true})");
}

TEST(DriveTest, TheClocksFollowEveryStepButFramesStopInTheBackground) {
  TestGame game;
  game->Step(60);
  game->Skip(100);
  game->Pause();
  game->Step(60);
  EXPECT_EQ(Scene::Instance()->FrameCount(), 60);
  // The 120 steps make 2 seconds, half of them in the background, and the skip adds 100. The frame
  // count has only the 60 steps before the pause.
  EXPECT_NEAR(Clock::Instance()->LocalTicks() - kTestTicks, 102 * kTicksPerSecond, 10);
}

TEST(DriveTest, ASecondGameInTheSameProcessPlaysLikeTheFirst) {
  const auto play = [] {
    TestGame game;
    game->Step(300);
    game->Shot(game.folder / "shot.png");
    // The picture is read while the game and its folder still exist, as both end with this
    // function.
    return ToJson(game->State()).Dump() + ReadFile(game.folder / "shot.png").value();
  };
  const std::string first = play();
  EXPECT_EQ(Scene::Instance(), nullptr);
  // Comparing inside EXPECT_TRUE keeps the picture's bytes out of a failure message.
  EXPECT_TRUE(play() == first);
}

TEST(ProgramTest, TheDriverAnswersLineByLineAndKeepsItsFolderToItself) {
  const ScratchFolder folder;
  const std::vector<std::string> command{"bin/quillbox-drive", "--data-dir", folder.Path(), "--now",
                                         "2026-03-02T10:00:00"};
  ChildProcess first(command);
  first.WriteLine(R"({"do":"step","frames":3})");
  std::string line = first.ReadLine();
  while (line.starts_with("quillbox:")) line = first.ReadLine();
  EXPECT_EQ(line, R"({"ok":true})");

  // The first driver must still be running here, since it is what keeps the second one out of the
  // folder. It ends by itself, with 0, once its input closes.
  EXPECT_EQ(ChildProcess(command).Wait(), 1);
  first.CloseInput();
  EXPECT_EQ(first.Wait(), 0);
}

TEST(ProgramTest, WithoutADisplayTheGameSaysSoInOneLine) {
  const ScratchFolder folder;
  // An empty environment names no display to connect to.
  ChildProcess game({"env", "-i", "bin/quillbox", "--data-dir", folder.Path()});
  EXPECT_THAT(game.ReadLine(), HasSubstr("no display"));
  EXPECT_EQ(game.ReadLine(), "");
  EXPECT_EQ(game.Wait(), 1);
}

}  // namespace
}  // namespace qb
