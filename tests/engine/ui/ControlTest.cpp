/*
 * Drives real controls on a canvas by posting touches, wheel turns and text to Input and stepping
 * the scene, then reads the outcome from the components or from CanvasSurvey. Each test calls
 * Build first, since nodes are then looked up by name. Expected values follow from node edges,
 * which lie half a size either side of the position.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::Field;

class Controls : public CanvasFixture {
 protected:
  // Clicks of any watched button go into the same counter, so a test watches just one to know
  // whose they are.
  void CountClicks(std::string_view name) {
    Get<Button>(name).onClick.Add(this, [this] { ++clicks; });
  }

  int clicks = 0;
};

// Keeps only the latest message, joined to its argument by a space, and reports whatever comes as
// handled.
struct MessageLog : Component {
  bool Receive(std::string_view message, std::string_view argument) override {
    heard = std::string(message) + " " + std::string(argument);
    return true;
  }
  std::string heard;
};

TEST_F(Controls, ButtonClicksOnlyWhenTheFingerLiftsOnIt) {
  Build(R"(<Node name="B" position="100 200" size="200 100">
             <Button><OnClick target=".." message="Open" argument="shop"/></Button>
           </Node>)");
  const MessageLog& log = Named("Canvas").AddComponent<MessageLog>();
  CountClicks("B");

  // The button spans y 150 to 250, so a finger lifted at 300 has left it and the press must not
  // count.
  Drag({100, 200}, {100, 300}, 2);
  Finger(TouchPhase::Up, {100, 300});
  EXPECT_EQ(clicks, 0);

  // Two pixels inside the right edge at x 200. Shrunk below 0.95, the button's drawn edge is under
  // 195, so the lift at 198 counts only if the shrinking does not move the edge for touches.
  Finger(TouchPhase::Down, {198, 200});
  Step(30);
  EXPECT_LT(Named("B").LocalScale().x, 0.95f);
  Finger(TouchPhase::Up, {198, 200});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(log.heard, "Open shop");
  Step(60);
  EXPECT_EQ(Named("B").LocalScale(), Vec2(1));

  Get<Button>("B").interactable = false;
  Tap({100, 200});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ButtonMayGoUnderTheFinger) {
  Build(R"(<Node name="B" size="200 100" scale="2"><Button/></Node>)");
  CountClicks("B");
  Finger(TouchPhase::Down, {0, 0});
  // No step runs before the next check, so switching the node off must itself undo the press
  // animation, back to the node's own scale of 2 and not to 1.
  Named("B").SetActive(false);
  EXPECT_EQ(Named("B").LocalScale(), Vec2(2));
  Named("B").Destroy();
  Step();
  Finger(TouchPhase::Up, {0, 0});
  EXPECT_EQ(clicks, 0);
}

TEST_F(Controls, SurveyListsWhatAFingerReaches) {
  // The dimmer covers the canvas except for a hole over x 50 to 110 and y -30 to 30. That hides
  // Under and leaves of InHole, which ends at x 100, a strip around x 75. Text at zero alpha is
  // not listed, and the label comes without its colour tags.
  Build(R"(<Node name="Under" position="0 300" size="200 100"><Button/></Node>
           <Node name="InHole" size="200 100"><Button/>
             <Node anchor="fill"><Text text="&lt;color=red>Go&lt;/color>"/></Node>
           </Node>
           <Node anchor="fill"><Dimmer holes="Hole"/><Node name="Hole" position="80 0" size="60"/></Node>
           <Node size="20"><Text text="Far too long" wrap="false"/></Node>
           <Node size="200"><CanvasGroup alpha="0"/><Text text="Faded"/></Node>)");
  CountClicks("InHole");
  const CanvasSurvey survey = CanvasSurvey::Take();
  ASSERT_THAT(survey.buttons, ElementsAre(Field(&CanvasSurvey::Pressable::name, "InHole")));
  EXPECT_EQ(survey.buttons[0].label, "Go");
  EXPECT_THAT(survey.texts, ElementsAre("Go", "Far too long"));
  EXPECT_THAT(survey.clipped, ElementsAre("Far too long"));

  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  // The button's own middle is under the dimmer, as the tap before shows, so the surveyed rect has
  // to be centred on the part that can be reached. It is in screen pixels, hence the shift by half
  // a screen.
  Tap(survey.buttons[0].rect.Center() - kScreenSize / 2.0f);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ScrollViewTakesOverDragsGlidesAndSpringsBack) {
  Build(R"(<Node name="View" size="400 400"><ScrollView content="Content"/>
             <Node name="Content" anchor="top wide" pivot="top" size="0 1000">
               <Node name="B" anchor="fill"><Button/></Node>
             </Node>
           </Node>)");
  CountClicks("B");
  ScrollView& view = Get<ScrollView>("View");
  // The content reaches down to y -800 and the button with it, but the view's window ends at y
  // -200.
  Tap({0, -300});
  EXPECT_EQ(clicks, 0) << "outside the window";

  Drag({0, -100}, {0, 0}, 10);
  EXPECT_NEAR(view.Offset(), 100, 0.1);
  Finger(TouchPhase::Up, {0, 0});
  Step(200);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(view.Offset(), 200);

  // The end is at 1000 - 400 = 600. Dragging 200 further moves the content only 20 to 150 past it,
  // and letting go brings it back.
  view.ScrollTo(5000);
  Drag({0, -100}, {0, 100}, 10);
  EXPECT_THAT(view.Offset(), testing::AllOf(testing::Gt(620), testing::Lt(750)));
  Finger(TouchPhase::Up, {0, 100});
  Step(90);
  EXPECT_NEAR(view.Offset(), 600, 0.1);

  Input::Instance()->PostWheel(1);
  Step();
  // A wheel turn otherwise reads as a pinch, so the view must use it up. One notch here scrolls
  // 120 back, from 600 to 480.
  EXPECT_EQ(Input::Instance()->Pinch(), 0);
  Step(200);
  EXPECT_NEAR(view.Offset(), 480, 10);
}

TEST_F(Controls, ToggleSliderAndDropdownFollowTheFinger) {
  Build(
      R"(<Node name="T" position="0 400" size="100"><Toggle onObject="On"/><Node name="On"/></Node>
           <Node name="S" position="0 200" size="400 50"><Slider fill="."/><Image/></Node>
           <Node name="D" size="200 50">
             <Dropdown options="a b c" caption="." list="List" item="Item"/><Text/>
             <Node name="List" anchor="bottom" pivot="top"><LayoutGroup fit="Both"/>
               <Node name="Item" size="200 50"><Button/><Text/></Node>
             </Node>
           </Node>)");
  EXPECT_FALSE(Named("On").IsActiveSelf());
  Tap({0, 400});
  EXPECT_TRUE(Named("On").IsActiveSelf());

  // The slider spans x -200 to 200, so x 100 gives 300 / 400 = 0.75. The drag ends below the
  // slider, which must keep following it.
  Drag({-200 + 1, 200}, {100, 0}, 3);
  Finger(TouchPhase::Up, {100, 0});
  EXPECT_NEAR(Get<Image>("S").fillAmount, 0.75, 0.001);

  Tap({0, 0});
  // The list hangs from the dropdown's lower edge at y -25 with items 50 high, so c covers y -125
  // to -175. Afterwards only the caption is left to read, as the list has closed.
  Tap({0, -150});
  EXPECT_EQ(Get<Dropdown>("D").Value(), 2);
  EXPECT_THAT(CanvasSurvey::Take().texts, ElementsAre("c"));
}

TEST_F(Controls, TextFieldTypesOnlyWithTheFocus) {
  Build(R"(<Node name="F" size="400 80"><TextField label="." maxLength="4"/><Text/></Node>)");
  const auto type = [this](std::string_view text) {
    Input::Instance()->PostText(text);
    Step();
    return Get<TextField>("F").GetText();
  };
  EXPECT_EQ(type("no"), "");
  Tap({0, 0});
  EXPECT_TRUE(Input::Instance()->wantsText);
  // The backspace removes the whole Korean letter, which is several bytes long. The field then
  // holds ab, takes c and d, and is full at four.
  EXPECT_EQ(type("ab가\bcdef"), "abcd");
  Tap({0, 300});
  // The tap above the field took the focus away, so this backspace must change nothing.
  EXPECT_EQ(type("\b"), "abcd");
  EXPECT_FALSE(Input::Instance()->wantsText);
}

}  // namespace

}  // namespace qb
