/*
 * Checks three kinds of scene component built from markup: positioners that derive depth from
 * height, a timeline that runs steps on its nodes, and a text that copies the log. Their effects
 * are read after set numbers of frames.
 */
#include "core/Positioner.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "tests/core/TestCore.h"

namespace qb {
namespace {

using SceneHelpersTest = TestCore;

TEST_F(SceneHelpersTest, PositionersSetDepthAtStartUnlessTheirRoomDid) {
  const Node& room = Make(R"(<Node position="0 3 50">
    <Node name="Whole" position="1 0.5"><Positioner/><Node name="Position"/></Node>
    <Node name="Part" position="1 0.5"><Positioner_Part addPos="9 0.5"/></Node>
    <Node name="Loose" position="1 0.5"><Positioner_Part/></Node>
  </Node>)");
  // Loose gets no call, so its own start sets its depth.
  for (const char* name : {"Whole", "Part"}) {
    room.FindChild(name)->GetComponent<Positioner_Base>()->AdjustPosition(2);
  }
  Step();
  EXPECT_EQ(room.FindChild("Whole")->LocalPosition().z, 0);
  EXPECT_EQ(room.FindDescendant("Position")->LocalPosition(), Vec3(0, 0, 3.5f));
  // 204 is the height 3.5, plus 0.5 from addPos, plus 100 for each of the 2; the 9 in addPos moves
  // nothing.
  EXPECT_EQ(room.FindChild("Part")->Position(), Vec3(1, 3.5f, 204));
  EXPECT_EQ(room.FindChild("Loose")->Position().z, 3.5f);
}

TEST_F(SceneHelpersTest, ATimelinePlaysItsStepsInOrderAndAgainWhenEnabled) {
  Node& show = Make(R"(<Node>
    <CustomTimeline>
      <Step startTime="0.5"><StepActive targetObject="Actor" isActive="false"/></Step>
      <Step startTime="0.5">
        <StepActive targetObject="Actor" isActive="true"/>
        <StepMovement movingTarget="Actor" startPoint="From" endPoint="To" duration="1"/>
      </Step>
    </CustomTimeline>
    <Node name="Actor" active="false"/><Node name="From" position="1 0"/><Node name="To" position="7 0"/>
  </Node>)");
  const Node& actor = *show.FindChild("Actor");
  Step(29);
  EXPECT_FALSE(actor.IsActiveSelf());
  Step(31);
  // Both steps fall due at 0.5 s and run in listed order, so the activation of the second wins. 30
  // frames into a 60-frame move from 1 to 7, the actor is at 4.
  EXPECT_TRUE(actor.IsActiveSelf());
  EXPECT_TRUE(IsAt(actor, {4, 0}));
  Step(35);
  EXPECT_EQ(actor.Position2D(), Vec2(7, 0));

  show.SetActive(false);
  show.SetActive(true);
  // Enabling restarts the timeline from zero: after 30 frames the move begins again at From.
  Step(30);
  EXPECT_TRUE(IsAt(actor, {1, 0}));
}

TEST_F(SceneHelpersTest, TheConsoleCopiesTheLogWhileItIsEnabled) {
  Node& console = Make(R"(<Node><Text/><ConsoleLogger logText="."/></Node>)");
  Log::Warning("hot");
  Log::Write(LogType::Log, "fine");
  console.SetActive(false);
  Log::Error("unseen");
  // The entry of type Log adds a second line with its type; the warning does not.
  EXPECT_EQ(
      console.GetComponent<Text>()->GetText(),
      "<color=yellow>hot</color>\n<color=black>fine</color>\n<color=black>Type: Log</color>\n");
}

}  // namespace
}  // namespace qb
