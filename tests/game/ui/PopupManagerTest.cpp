/*
 * Checks how PopupManager queues, opens and closes popups, and how touches and the back key reach
 * them. Most tests build small popups with MakePopup, queue them with Ask, let frames pass and
 * compare the names of the open popups with the expected list. Opening and closing take frames, so
 * a check made without Settle sees a popup halfway, which some tests do on purpose.
 */
#include "tests/game/ui/InterfaceFixture.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopupQueue : public InterfaceFixture {
 protected:
  // Animated popups come from the shared template, plain ones are a bare node that starts
  // inactive. The name is given afterwards and is what OpenPopups reports, so it should differ
  // between popups that are open together.
  PopupBase& MakePopup(const std::string& name, bool isAnimated = true) {
    const std::string xml = isAnimated ? R"(<Use template="UI/Popup"><PopupBase/></Use>)"
                                       : R"(<Node active="false"><PopupBase/></Node>)";
    Node& node = Make(xml, Popups().GetNode());
    node.name = name;
    return *node.GetComponent<PopupBase>();
  }

  // The callback shows the popup when its turn comes, which may be many frames later. It holds a
  // reference, so the popup has to live until then.
  static void Ask(PopupBase& popup, bool isFront = false) {
    Popups().AddPopup(&popup, [&popup] { popup.ShowPopup(); }, isFront, false);
  }

  void Back() {
    game->Back();
    Settle();
  }
};

// First opens and Second and Third wait behind it, while Front, though asked for last, opens at
// once over First. Third is not animated, so the queue is also seen passing from one kind to the
// other.
TEST_F(PopupQueue, OpensInTurnAndLetsAFrontPopupPass) {
  PopupBase& first = MakePopup("First");
  PopupBase& front = MakePopup("Front");
  Ask(first);
  Ask(MakePopup("Second"));
  Ask(MakePopup("Third", false));
  Ask(front, true);
  Settle();
  EXPECT_THAT(OpenPopups(), ElementsAre("First", "Front"));
  // A front popup is moved to another parent while it is open, and has to be back beside the
  // others once closed.
  EXPECT_EQ(front.GetNode().Parent(), &Hud().FrontPopupTransform());

  Back();
  EXPECT_THAT(OpenPopups(), ElementsAre("First"));
  EXPECT_EQ(front.GetNode().Parent(), first.GetNode().Parent());
  Back();
  EXPECT_THAT(OpenPopups(), ElementsAre("Second"));
  Back();
  EXPECT_THAT(OpenPopups(), ElementsAre("Third"));
  Back();
  EXPECT_THAT(OpenPopups(), IsEmpty());
}

// The second request waits for the first showing of the same popup to end. Being listed as open is
// not enough: closing must not leave the node hidden after it has been shown again.
TEST_F(PopupQueue, APopupThatWaitsForItselfIsSeenAgain) {
  for (const bool isAnimated : {true, false}) {
    PopupBase& popup = MakePopup("Twice", isAnimated);
    Ask(popup);
    Ask(popup);
    Settle();
    Back();
    EXPECT_TRUE(Popups().IsOpen(&popup));
    EXPECT_TRUE(popup.GetNode().IsActiveInHierarchy());
    Back();
    EXPECT_FALSE(Popups().IsPopup());
  }
}

TEST_F(PopupQueue, TakesNoTouchWhileItAnimates) {
  PopupBase& popup = MakePopup("Slow");
  Ask(popup);
  // Two frames leave the popup in the middle of opening. The back key pressed then must be
  // ignored, not remembered until the animation ends.
  game->Step(2);
  EXPECT_THAT(game->State().buttons, IsEmpty());
  Back();
  ASSERT_TRUE(Popups().IsPopup());

  game->Tap({375, 667});
  Settle();
  ASSERT_TRUE(Popups().IsPopup()) << "the panel shields the dim";
  game->Press("Dim");
  // The buttons are gone as soon as closing starts, before the popup itself has gone.
  EXPECT_THAT(game->State().buttons, IsEmpty());
  Settle();
  EXPECT_FALSE(Popups().IsPopup());
}

// Covers a popup that is open, one opened in front, one still animating and one that waits. The
// Settle afterwards gives a forgotten request the time to open.
TEST_F(PopupQueue, CloseAllLeavesNothingOpenOrWaiting) {
  Ask(MakePopup("Plain", false));
  Ask(MakePopup("AlsoPlain", false), true);
  Ask(MakePopup("StillOpening"), true);
  Ask(MakePopup("Waiting"));
  Popups().CloseAllPopup();
  Settle();
  EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(PopupQueue, APopupThatDeclinesToShowHoldsNothingUp) {
  Ask(MakePopup("First", false));
  // This callback shows nothing, so the queue must go on to Last when Shy's turn comes.
  Popups().AddPopup(&MakePopup("Shy"), [] {}, false, false);
  Ask(MakePopup("Last"));
  Back();
  EXPECT_THAT(OpenPopups(), ElementsAre("Last"));
}

TEST_F(PopupQueue, BackKeyAsksBeforeQuitting) {
  // While the loading popup is up, the back key must not bring up the question about quitting.
  GameScene::Instance()->ShowSmallLoadingPopup();
  Back();
  EXPECT_FALSE(Popups().IsPopup());
  GameScene::Instance()->KillSmallLoadingPopup();

  Back();
  EXPECT_THAT(game->State().clipped, IsEmpty());
  game->Press("StayButton");
  Settle();
  EXPECT_FALSE(Popups().IsPopup());
  Back();
  game->Press("ExitButton");
  EXPECT_TRUE(game->HasQuit());
}

TEST_F(PopupQueue, StageDialogsRunTheirActionOnceAndAreDestroyed) {
  // The two actions add 1 and 10, so the sum tells which ran and how often: 11 means once each,
  // while 12 or 21 would betray a repeat.
  int actions = 0;
  Popups().ShowStageOpenPopup([&] { ++actions; });
  Popups().ShowStageClearPopup([&] { actions += 10; });
  const Ref<PopupBase> opening = Popups().CurrentPopups().back();
  game->Step(2);
  game->Tap({375, 667});
  EXPECT_EQ(actions, 1);
  // The reference turns false once the popup is destroyed, not merely hidden.
  EXPECT_FALSE(opening);
  EXPECT_THAT(OpenPopups(), ElementsAre("PopupStageClear"));

  // The second dialog gets no tap here; it has to close by itself and still run its action.
  EXPECT_TRUE(game->StepUntil([] { return !Popups().IsPopup(); }, 5));
  EXPECT_EQ(actions, 11);
  EXPECT_THAT(game->State().missing, IsEmpty());
}

}  // namespace

}  // namespace qb
