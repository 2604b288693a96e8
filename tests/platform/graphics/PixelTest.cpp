/*
 * Draws small scenes through the engine into a bitmap and checks the colours that come out. A
 * Studio joins fonts, an off-screen renderer and a test engine: a test makes nodes from markup,
 * calls Shoot to step, draw and read back, then asks At for one pixel or Count for an area. Both
 * read the last picture, so a scene changed later needs another Shoot. The Thai test skips the
 * drawing and asks the fonts directly.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/ui/Text.h"
#include "platform/graphics/FreeTypeFonts.h"
#include "platform/graphics/OffscreenRenderer.h"
#include "platform/graphics/Png.h"
#include "tests/support/TestEngine.h"

namespace qb {
namespace {

constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kBluePixel{0, 0, 255, 255};
constexpr Pixel kWhitePixel{255, 255, 255, 255};
constexpr Pixel kBlackPixel{0, 0, 0, 255};

// Its one atlas page is a flag: solid white on the left, half-clear white on the right.
struct FlagRenderer : OffscreenRenderer {
  using OffscreenRenderer::OffscreenRenderer;

  // The path is ignored, so Flag.png need not exist. The half-clear pixel is already multiplied by
  // its alpha: tinted red, it adds 128 to the red channel, not 64.
  Bitmap LoadBitmap(const std::string&) override {
    Bitmap page(100, 100);
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x)
        page.At(x, y) = x < 50 ? kWhitePixel : Pixel{128, 128, 128, 128};
    }
    return page;
  }
};

// The real renderer and fonts, looking at a blue world.
struct Studio {
  explicit Studio(Vec2 windowSize = kScreenSize) : renderer(windowSize) {
    AssetLoader::Instance()->Provide("Atlas/Test.xml", R"(
      <Atlas scale="1"><Page file="Flag.png" width="100" height="100">
        <Sprite name="Flag" x="0" y="0" w="100" h="100" pivotX="50" pivotY="50"/>
      </Page></Atlas>)");
    game.Make(R"(<Node><Camera background="#00F"/></Node>)");
  }

  void Shoot() {
    game.Step();
    game.engine.Draw(renderer);
    picture = renderer.ReadPixels();
  }

  // The pixel at an offset from the middle of the screen, in screen points.
  Pixel At(float x, float y) const {
    // Picture rows run down while y runs up, hence the minus. Offset 0 gives a share of 0.5, row
    // 667 in a picture 1334 high; working in shares lets one offset fit pictures of any size.
    const Vec2 share = Vec2(x, -y) / kScreenSize + 0.5f;
    const glm::ivec2 pixel(share * Vec2(picture.width, picture.height));
    return picture.At(pixel.x, pixel.y);
  }

  int Count(Pixel color, const Rect& area) const {
    int count = 0;
    // Steps by one screen point and leaves out the far edges, so a 100 by 100 area gives 10000
    // samples. The match is exact: blended pixels do not count.
    for (Vec2 point = area.min; point.y < area.max.y; ++point.y) {
      for (point.x = area.min.x; point.x < area.max.x; ++point.x) {
        count += At(point.x, point.y) == color;
      }
    }
    return count;
  }

  // Members are built in this order. The game takes the address of fonts, so fonts must stay above
  // it, and is then also destroyed after it.
  FreeTypeFonts fonts{"assets"};
  FlagRenderer renderer;
  TestEngine game{&fonts};
  Bitmap picture;
};

// Blending may round either way, so each colour channel may be 2 off. Alpha is not compared.
void ExpectAbout(Pixel actual, Pixel expected) {
  EXPECT_NEAR(actual.r, expected.r, 2);
  EXPECT_NEAR(actual.g, expected.g, 2);
  EXPECT_NEAR(actual.b, expected.b, 2);
}

TEST(PixelTest, AScenePaintsTheSameInAnyWindowAndAtEitherResolution) {
  const std::pair<Vec2, float> cases[] = {
      {kScreenSize, 1}, {kScreenSize, 0.5f}, {{900, 667}, 1}, {{375, 900}, 0.5f}};
  for (const auto& [windowSize, resolution] : cases) {
    SCOPED_TRACE(fmt::format("{} x {} at {}", windowSize.x, windowSize.y, resolution));
    Studio studio(windowSize);
    Drawing::Instance()->resolutionFactor = resolution;
    studio.game.Make(R"(<Node>
      <Node position="0 5"><SpriteRenderer sprite="Test/Flag" color="#F00"/></Node>
      <Node position="0 3"><SpriteRenderer sprite="Test/Flag" flipX="true" color="#FFFFFF80"/></Node>
      <Node position="-3.2 -6.2"><SpriteRenderer mode="Fill" color="#000" order="1"/></Node>
      <Node position="-3 -6"><SpriteRenderer mode="Fill" color="#FFF"/></Node>
      <Node><Canvas/><Node position="100 0" size="100"><Mask/>
        <Node size="400"><Image solid="true" color="#F00"/></Node>
      </Node></Node>
    </Node>)");
    studio.Shoot();

    EXPECT_EQ(studio.picture.height, windowSize == kScreenSize ? 1334 : 667);
    ExpectAbout(studio.At(-25, 500), kRedPixel);
    ExpectAbout(studio.At(25, 500), {128, 0, 127});
    // flipX brings the half-clear side to the left, and the tint's alpha of 0x80 halves it again,
    // to about 64 of 255. On the right the tint alone thins the white, to 128.
    ExpectAbout(studio.At(-25, 300), {64, 64, 255});
    ExpectAbout(studio.At(25, 300), {128, 128, 255});
    // Both squares cover this point, and the order of 1 puts black on top although white comes
    // later in the markup. The next point lies outside the black square.
    ExpectAbout(studio.At(-300, -600), kBlackPixel);
    ExpectAbout(studio.At(-260, -560), kWhitePixel);
    ExpectAbout(studio.At(145, 45), kRedPixel);
    ExpectAbout(studio.At(155, 45), kBluePixel);
    ExpectAbout(studio.At(370, -660), kBluePixel);
  }
}

TEST(PixelTest, AFloorIsSolidInsideAndSoftAtItsEdge) {
  Studio studio;
  studio.game.Make(
      R"(<Node flat="true"><SpriteRenderer mode="Fill" size="4" color="#F00"/></Node>)");
  studio.Shoot();
  EXPECT_EQ(studio.Count(kRedPixel, {{-50, -50}, {50, 50}}), 100 * 100);
  const Rect acrossEdge{{50, 20}, {150, 140}};
  // What is neither pure red nor pure blue is blended edge. Over 100 columns, 100 to 200 such
  // samples mean one or two per column; a hard edge would leave none.
  const int mixed =
      100 * 120 - studio.Count(kRedPixel, acrossEdge) - studio.Count(kBluePixel, acrossEdge);
  EXPECT_GE(mixed, 100);
  EXPECT_LE(mixed, 200);
}

// The picture is left in the build folder as six-scripts.png, to be looked at.
TEST(PixelTest, SixScriptsAreSetOutlinedColouredAndWrapped) {
  const char* const texts[] = {"Welcome to the <color=red>pizza</color> shop! Today: 1.23A, Привет",
                               "고양이 <color=red>피자</color> 가게에 오신 것을 환영합니다",
                               "ねこの<color=red>ピザ</color>屋さんへようこそ。店を開きましょう！",
                               "欢迎来到猫咪<color=red>披萨</color>店，歡迎光臨，请慢用。",
                               "ยินดีต้อนรับสู่ร้าน<color=red>พิซซ่า</color>ของน้องเหมียวที่น่ารักที่สุด",
                               "Chào mừng đến tiệm <color=red>bánh</color> của mèo, ẤỆỞ nhé"};
  Studio studio;
  std::vector<const Text*> labels;
  for (const char* words : texts) {
    // The cast keeps the height signed: size() is unsigned, and 500 - 200 * 3 would wrap round
    // instead of giving -100.
    Text* label = studio.game
                      .Make(fmt::format(R"(<Node><Canvas/><Node position="0 {}" size="700 160">
                        <Text size="48" outline="5" color="#FFF" outlineColor="#000"/></Node></Node>)",
                                        500 - 200 * static_cast<int>(labels.size())))
                      .GetComponentInChildren<Text>();
    label->SetText(words);
    labels.push_back(label);
  }
  studio.Shoot();
  SavePng(studio.picture, "six-scripts.png");

  EXPECT_THAT(Log::Instance()->MissingSoFar(), testing::IsEmpty());
  for (const Text* label : labels) {
    SCOPED_TRACE(label->GetText());
    EXPECT_EQ(label->Layout().lineCount, 2);
    EXPECT_EQ(label->Layout().size, 48);
    const Vec2 middle(label->GetNode().LocalPosition());
    const Rect box{middle - Vec2(350, 80), middle + Vec2(350, 80)};
    EXPECT_GT(studio.Count(kWhitePixel, box), 3000);
    EXPECT_GT(studio.Count(kBlackPixel, box), 8000);
    EXPECT_GT(studio.Count(kRedPixel, box), 300);
    // Boxes are 160 high and 200 apart, which leaves 40 rows below each. If they are all blue, no
    // glyph or outline has run out of its box.
    EXPECT_EQ(studio.Count(kBluePixel, {{-350, box.min.y - 40}, {350, box.min.y}}), 700 * 40);
  }
}

TEST(PixelTest, TextOnTheFloorStaysSharpUnderZoom) {
  Studio studio;
  studio.game.Make(R"(<Node scale="8"><Node><Canvas space="World"/>
    <Node size="50"><Text text="l" size="30" color="#FFF"/></Node></Node></Node>)");
  studio.Shoot();
  // One row of 100 samples across the stem of the letter. At most 2 may be blended, about one for
  // each side; a small glyph stretched eight times would smear over more.
  const Rect row{{-50, 0}, {50, 1}};
  EXPECT_GT(studio.Count(kWhitePixel, row), 20);
  EXPECT_GE(studio.Count(kWhitePixel, row) + studio.Count(kBluePixel, row), 98);
}

TEST(FreeTypeFontsTest, ThaiMarksStackOnTheirLetterAndWordsAreFound) {
  FreeTypeFonts fonts("assets");
  const std::vector<ShapedGlyph> glyphs = fonts.Shape(fonts.FaceFor(U'ท').value(), U"ที่");
  ASSERT_EQ(glyphs.size(), 3u);
  // Offsets are in units of the font size, so they are scaled by the same 100 at which the glyph
  // is rasterized.
  const auto topOf = [&](const ShapedGlyph& glyph) {
    return fonts.Rasterize(glyph.id, 100, 0, 0).corner.y + glyph.offset.y * 100;
  };
  EXPECT_GT(topOf(glyphs[1]), topOf(glyphs[0]) + 10);
  EXPECT_GT(topOf(glyphs[2]), topOf(glyphs[1]) + 10);
  EXPECT_EQ(glyphs[2].cluster, 0);
  EXPECT_EQ(glyphs[2].advance, 0);

  // The breaks are indices between words: three words of three characters give 3 and 6, without
  // the start or the end.
  EXPECT_THAT(fonts.FindThaiWords(U"แมวกินปลา"), testing::ElementsAre(3, 6));
}

TEST(CanvasPixels, FillsMasksFadesAndCutsHolesWhereverTheCameraIs) {
  Studio studio;
  studio.game.Make(R"(
    <Node><Canvas/>
      <Node position="-200 400" size="200"><Image solid="true" fillAmount="0.25"/></Node>
      <Node position="200 400" size="200">
        <Image solid="true" fillMethod="Radial" fillAmount="0.375"/>
      </Node>
      <Node position="-200 100" size="100"><Mask/><Node size="200"><Image solid="true"/></Node></Node>
      <Node position="200 100"><CanvasGroup alpha="0.5"/><Node size="100"><Image solid="true"/></Node></Node>
      <Node position="0 -300" size="400 200"><Dimmer color="#000" holes="A B"/>
        <Node name="A" size="100"/><Node name="B" position="50 0" size="100"/>
      </Node>
    </Node>)");
  Camera::Main()->GetNode().SetPosition(Vec2(12.34f, -5.67f));
  Camera::Main()->orthographicSize = 9.1f;
  studio.Shoot();
  const auto count = [&](Pixel color, const Rect& area) {
    // Half a point moves the samples from pixel borders to pixel centres, so that rounding cannot
    // tip one into its neighbour. The number of samples stays the same.
    return studio.Count(color, {area.min + 0.5f, area.max});
  };

  EXPECT_EQ(count(kWhitePixel, {{-310, 290}, {-90, 510}}), 50 * 200);
  EXPECT_NEAR(count(kWhitePixel, {{90, 290}, {310, 510}}), 200 * 200 * 0.375, 100);
  // The point is 80 right of the centre and 20 below it, about 104 degrees clockwise from the top,
  // so a sweep of 0.375 * 360 = 135 degrees from there covers it.
  EXPECT_EQ(studio.At(280, 380), kWhitePixel);
  EXPECT_EQ(count(kWhitePixel, {{-310, -10}, {-90, 210}}), 100 * 100);
  EXPECT_NEAR(studio.At(200, 100).r, 128, 2);
  // The holes span -50 to 50 and 0 to 100, so together they open 150 by 100. The strip they share
  // must be neither dimmed again nor subtracted twice.
  EXPECT_EQ(count(kBlackPixel, {{-210, -410}, {210, -190}}), 400 * 200 - 150 * 100);
}

}  // namespace
}  // namespace qb
