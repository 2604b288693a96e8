/*
 * Checks where canvas nodes end up after layout, under a camera that moves and inside groups that
 * size themselves to their contents. Changes are made first and take effect in the next Step,
 * after which sizes and rounded middles are compared.
 */
#include "engine/ui/Text.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace qb {
namespace {

using CanvasLayout = CanvasFixture;

TEST_F(CanvasLayout, ScreenCanvasRidesOnTheCamera) {
  Build(R"(<Node name="Corner" anchor="top right"/>)");
  Named("Camera").SetPosition(Vec2(20, 5));
  Camera::Main()->orthographicSize = 4;
  Step();
  // The corner is compared in world units, so it has to follow both the camera's new position and
  // its new size.
  EXPECT_LT(glm::distance(Named("Corner").Position2D(), Camera::Main()->VisibleArea().max), 1e-4);
}

TEST_F(CanvasLayout, NestedGroupsFollowTheirContentsWithinAFrame) {
  Build(R"(<Node name="Column" pivot="top"><LayoutGroup fit="Both" spacing="10" padding="5"/>
             <Node name="First" size="50 30"/>
             <Node name="Row"><LayoutGroup direction="Row" fit="Both"/>
               <Node name="Icon" size="40"/>
               <Node name="Label" size="0 20"><Text text="ab" size="20"/><TextFitter fit="Width"/></Node>
             </Node>
             <Node name="Badge" position="7 0" size="500"><IgnoreLayout/></Node>
           </Node>)");
  // Letters are 10 wide here, so the row is 40 + 20 and the column 60 + 2 * 5 = 70 wide. Its
  // height is 5 + 30 + 10 + 40 + 5 = 90, without the badge.
  EXPECT_EQ(Named("Column").Size(), Vec2(70, 90));
  EXPECT_EQ(MiddleOf("Label"), Vec2(20, -65));

  Get<Text>("Label").SetText("abcdef");
  Named("First").SetActive(false);
  Step();
  // The label grows to 60, so the width is 40 + 60 + 10 = 110. The hidden node gives up its
  // spacing too, leaving 5 + 40 + 5 = 50. A single step must carry this from the text up to the
  // column.
  EXPECT_EQ(Named("Column").Size(), Vec2(110, 50));
  EXPECT_EQ(MiddleOf("Icon"), Vec2(-30, -25));
  EXPECT_EQ(MiddleOf("Badge"), Vec2(7, -25));
}

TEST_F(CanvasLayout, GridWrapsAndAlignsItsLastLine) {
  Build(R"(<Node size="300 300">
             <LayoutGroup direction="Grid" columns="2" spacing="20 10" align="Left" verticalAlign="Top"/>
             <Node size="100"/><Node name="Second" size="100"/><Node name="Third" size="100"/>
           </Node>)");
  // From the left edge at -150, the second cell's middle is at -150 + 100 + 20 + 50 = 20. The
  // third starts a new line at the left, its middle at 150 - 100 - 10 - 50 = -10.
  EXPECT_EQ(MiddleOf("Second"), Vec2(20, 100));
  EXPECT_EQ(MiddleOf("Third"), Vec2(-100, -10));
}

}  // namespace

}  // namespace qb
