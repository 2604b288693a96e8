/*
 * Checks how animation files drive a node: states and their tracks, triggers, booleans, fades,
 * layers, events and faulty files. Animate writes the given states to a file of its own and builds
 * a node with a child named Arm, which rests at 1 0 with scale 2. The tests then switch states,
 * run frames and compare the arm with that rest pose, while the listener collects the events.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/animation/Animators.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestEngine.h"

namespace qb {
namespace {

// Notes the events that it is sent, and hides its node on "Hide".
struct AnimationListener : Component {
  bool Receive(std::string_view message, std::string_view argument) override {
    heard.push_back(std::string(message) + std::string(argument));
    if (message == "Hide") GetNode().SetActive(false);
    return true;
  }

  std::vector<std::string> heard;
};

struct AnimatorTest : testing::Test, TestEngine {
  // Another call replaces arm and listener, so they belong to the latest animator. Faulty states
  // throw from here.
  Animator& Animate(const std::string& states) {
    const std::string address = "Animations/Test" + std::to_string(++files);
    AssetLoader::Instance()->Provide(address + ".xml", "<Animations>" + states + "</Animations>");
    Node& top = Make("<Node><Animator animations='" + address + R"('/>
      <Node name="Arm" position="1 0" scale="2"><SpriteRenderer/></Node></Node>)");
    arm = top.FindChild("Arm");
    listener = &top.AddComponent<AnimationListener>();
    return *top.GetComponent<Animator>();
  }

  // As a picture would show it.
  Node& Posed() const {
    // Applies the poses now, so that changes made since the last frame, such as a layer weight,
    // are seen.
    Animators::Instance()->Pose();
    return *arm;
  }

  int files = 0;
  Node* arm = nullptr;
  AnimationListener* listener = nullptr;
};

TEST_F(AnimatorTest, TracksAreRelativeToRestAndRelaxWhenTheirStateIsLeft) {
  Animator& animator = Animate(R"(<State name="Still"/>
    <State name="Wave" ease="Linear" length="1">
      <Track node="Arm" position="0 0, 4 2" scale="0: 1, 1: 3" opacity="1, 0" color="#F00"
             active="0: true, 0.75: false"/>
    </State>)");
  const Color& color = arm->GetComponent<SpriteRenderer>()->color;
  animator.Play("Wave");
  StepSeconds(0.5f);
  // Halfway the track gives 2 1, added to the rest at 1 0; its scale of 2 multiplies the resting 2
  // to 4.
  EXPECT_LT(glm::distance(arm->Position2D(), Vec2(3, 1)), 1e-3);
  EXPECT_NEAR(arm->LocalScale().x, 4, 1e-3);
  EXPECT_NEAR(color.a, 0.5, 1e-3);
  EXPECT_EQ(color.g, 0);
  EXPECT_TRUE(arm->IsActiveSelf());
  StepSeconds(2);
  EXPECT_FALSE(arm->IsActiveSelf());

  // Still has no tracks, so what Wave moved, tinted and hid goes back to rest.
  animator.SetTrigger("Still");
  Step();
  EXPECT_EQ(arm->Position2D(), Vec2(1, 0));
  EXPECT_EQ(color, Color{});
  EXPECT_TRUE(arm->IsActiveSelf());
}

TEST_F(AnimatorTest, TheTriggerOfThePlayingStateNeitherRestartsItNorLingers) {
  Animator& animator = Animate(R"(<State name="Idle" trigger="Stop"/>
    <State name="Run" loop="true" ease="Linear">
      <Track node="Arm" rotation="0: 0, 1: 60"/><Event time="0.25" message="Step"/>
    </State>
    <State name="Wake" from="Idle"/>)");
  for (int frame = 0; frame < 90; ++frame) {
    animator.SetTrigger("Run");
    animator.SetTrigger("Wake");
    Step();
  }
  // 90 frames are 1.5 s: half of the second round gives 30 degrees, and Step was sent at 0.25 and
  // 1.25. Restarts would have kept the arm near 0.
  EXPECT_NEAR(Posed().LocalRotation(), 30, 0.01);
  EXPECT_EQ(listener->heard.size(), 2u);

  animator.SetTrigger("Stop");
  Step(5);
  // A stored Wake would now lead on from Idle, the one state it may start from.
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, ABooleanHoldsItsStateAgainstTriggersAndDeactivation) {
  Animator& animator = Animate(R"(<State name="Idle"/><State name="Run"/>
    <State name="Riding" while="Sit" exit="Dismount"/>
    <State name="Dismount" length="0.1" next="Idle"/>)");
  animator.SetBool("Sit", true);
  animator.SetTrigger("Run");
  animator.GetNode().SetActive(false);
  animator.GetNode().SetActive(true);
  // Without the boolean, switching the node off and on would return to the first state.
  EXPECT_EQ(animator.CurrentState(), "Riding");

  animator.SetBool("Sit", false);
  // 0.1 s is six frames, so the sixth moves on to Idle.
  Step(5);
  EXPECT_EQ(animator.CurrentState(), "Dismount");
  Step();
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, FadesAndLayersBlend) {
  Animator& animator = Animate(R"(<State name="Down"/>
    <State name="Up"><Track node="Arm" rotation="40" scale="2"/></State>
    <Layer weight="0"><State name="Hold"><Track node="Arm" rotation="100"/></State></Layer>)");
  animator.CrossFade("Up", 1);
  StepSeconds(0.25f);
  EXPECT_NEAR(Posed().LocalRotation(), 10, 0.01);

  StepSeconds(1);
  animator.SetLayerWeight(1, 0.5f);
  // Weight 0.5 goes halfway from 40 to the layer's 100. The layer has no scale track, so the 2 of
  // Up times the resting 2 stays.
  EXPECT_NEAR(Posed().LocalRotation(), 70, 0.01);
  EXPECT_EQ(arm->LocalScale(), Vec2(4));
}

TEST_F(AnimatorTest, AnEventMayHideItsNodeWhichThenOpensAfresh) {
  Animator& animator = Animate(R"(<State name="Open" length="0.1">
      <Track node="Arm" scale="0, 1"/><Event message="Opened"/><Event time="0" message="Pop" argument="!"/>
    </State>
    <State name="Close" length="0.1" next="Open"><Event message="Hide"/><Event message="Late"/></State>)");
  StepSeconds(1);
  animator.SetTrigger("Close");
  StepSeconds(1);
  // Late falls on the same moment as Hide but is dropped, and Open does not follow, since the node
  // is hidden by then.
  EXPECT_THAT(listener->heard, testing::ElementsAre("Pop!", "Opened", "Hide"));

  animator.GetNode().SetActive(true);
  EXPECT_EQ(Posed().LocalScale(), Vec2(0));
  StepSeconds(1);
  EXPECT_EQ(listener->heard.back(), "Opened");
}

TEST_F(AnimatorTest, RebindTakesUpExchangedNodes) {
  Animator& animator = Animate(R"(<State name="Up"><Track node="Arm" rotation="40"/></State>)");
  Step();
  arm->Destroy();
  Step(2);
  arm = &animator.GetNode().AddChild("Arm");
  // A second Rebind must not take the posed 40 as the new rest, which would add up to 80.
  for (int i = 0; i < 2; ++i) {
    animator.Rebind();
    EXPECT_EQ(Posed().LocalRotation(), 40);
  }
}

TEST_F(AnimatorTest, UnknownNamesAreNotedAsMissing) {
  Animator& animator = Animate(R"(<State name="Idle">
    <Track node="Tail" rotation="1"/><Track node="Hat" rotation="1" optional="true"/></State>)");
  animator.SetTrigger("Fly");
  animator.SetBool("Wet", true);
  animator.Play("Swim");
  animator.SetLayerWeight(1, 1);
  Step();
  using testing::HasSubstr;
  // Hat is optional, so it is not among the notes.
  EXPECT_THAT(Log::Instance()->MissingSoFar(),
              testing::UnorderedElementsAre(HasSubstr("Fly"), HasSubstr("Wet"), HasSubstr("Swim"),
                                            HasSubstr("layer 1"), HasSubstr("Tail")));
}

TEST_F(AnimatorTest, MistakesInAFileAreContentErrors) {
  // In turn: no states, a name used twice, an unknown next, values without times in a state
  // without a length, times that run backwards, times on some values only, an unknown word after a
  // value, and an event past the end.
  for (const char* states : {
           "",
           "<State name='A'/><State name='A'/>",
           "<State name='A' next='B'/>",
           "<State name='A'><Track rotation='0, 1'/></State>",
           "<State name='A'><Track rotation='1: 0, 0: 1'/></State>",
           "<State name='A'><Track rotation='0: 0, 1'/></State>",
           "<State name='A'><Track rotation='0: 1 Wobbly'/></State>",
           "<State name='A' length='1'><Event time='2' message='M'/></State>",
       }) {
    EXPECT_THROW(Animate(states), ContentError) << states;
  }
}

}  // namespace
}  // namespace qb
