#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/text/Typesetter.h"
#include "tests/support/FakeFonts.h"

namespace qb {
namespace {

using testing::ElementsAre;

// At size 20 a character is 10 wide and a line 24 high.
struct TypesetterTest : testing::Test {
  TextLayout Set(std::string_view text, Vec2 box) {
    return typesetter.LayOut(text, style, {{}, box});
  }

  // The lines without their spaces, joined by '|'.
  static std::string LinesOf(const TextLayout& layout) {
    std::u32string lines;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
      if (i > 0 && layout.glyphs[i].position.y != layout.glyphs[i - 1].position.y) lines += '|';
      lines += static_cast<char32_t>(layout.glyphs[i].id.index);
    }
    return ToUtf8(lines);
  }

  Log log;
  FakeFonts fonts;
  Typesetter typesetter{fonts};
  TextStyle style{.size = 20};
};

TEST_F(TypesetterTest, BreaksLinesWhereEachScriptAllows) {
  const std::pair<const char*, const char*> cases[] = {
      {"ab cd ef", "abcd|ef"},
      {"abcde fg", "abcde|fg"},
      {"ab\ncd", "ab|cd"},
      {"abc-def", "abc-|def"},
      {"a -1234", "a|-1234"},
      {"abcdefg", "abcde|fg"},
      {"猫の店を開きます", "猫の店を開|きます"},
      {"猫の店です。次", "猫の店で|す。次"},
      {"猫の店は「大」", "猫の店は|「大」"},
      {"고양이 가게들", "고양이|가게들"},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(LinesOf(Set(text, {50, 100})), lines) << text;
}

TEST_F(TypesetterTest, EvensOutLinesWithoutAddingOneOrSplittingAWord) {
  EXPECT_EQ(LinesOf(Set("aa bb cc dd", {80, 100})), "aabbcc|dd");

  style.evenLines = true;
  EXPECT_EQ(LinesOf(Set("aa bb cc dd", {80, 100})), "aabb|ccdd");
  EXPECT_EQ(typesetter.Measure("aa bb cc dd", style, 80), Vec2(50, 48));
  EXPECT_EQ(LinesOf(Set("abcdefg h", {80, 100})), "abcdefg|h");
  EXPECT_EQ(LinesOf(Set("a\nb", {80, 100})), "a|b");
}

TEST_F(TypesetterTest, AlignsEachLineInTheBox) {
  EXPECT_EQ(Set("ab", {100, 64}).bounds, (Rect{{40, 20}, {60, 44}}));

  style.align = TextAlign::Right;
  style.verticalAlign = TextVerticalAlign::Top;
  const TextLayout layout = Set("a  \nbcd", {100, 64});
  EXPECT_EQ(layout.bounds, (Rect{{70, 16}, {100, 64}}));
  EXPECT_EQ(layout.glyphs[0].position.x, 90);
  EXPECT_EQ(layout.glyphs[1].position.x, 70);
}

TEST_F(TypesetterTest, ShrinksBeforeItSplitsAWordOrGivesUp) {
  style.outline = 4;
  EXPECT_FALSE(Set("abcdefgh", {60, 24}).fits);

  style.minSize = 10;
  const TextLayout shrunk = Set("abcdefgh", {60, 100});
  EXPECT_TRUE(shrunk.fits);
  EXPECT_EQ(shrunk.lineCount, 1);
  EXPECT_NEAR(shrunk.size, 14.7f, 0.3f);
  EXPECT_FLOAT_EQ(shrunk.outline, shrunk.size / 5);

  const TextLayout hopeless = Set("abcdefghijklmnop", {60, 12});
  EXPECT_FALSE(hopeless.fits);
  EXPECT_EQ(hopeless.size, 10);
  EXPECT_FALSE(Set("ab", {0, 0}).fits);
  EXPECT_TRUE(Set("", {0, 0}).fits);
}

TEST_F(TypesetterTest, ATextFitsTheBoxThatItsMeasureAsksFor) {
  style.size = 33.3f;
  const char* text = "one two three";
  const TextLayout layout = Set(text, typesetter.Measure(text, style));
  EXPECT_TRUE(layout.fits);
  EXPECT_EQ(layout.lineCount, 1);

  style.size = 20;
  EXPECT_EQ(typesetter.Measure(text, style, 75), Vec2(70, 48));
  style.wrap = false;
  EXPECT_EQ(typesetter.Measure(text, style, 75), Vec2(130, 24));
}

TEST_F(TypesetterTest, ColourTagsNestAndBrokenOnesShow) {
  const char* text = "a<color=red>b<color=#00F>c</color>d</color>e";
  std::vector<std::optional<Color>> colors;
  for (const PlacedGlyph& glyph : Set(text, {500, 50}).glyphs) colors.push_back(glyph.color);
  const Color red{1, 0, 0};
  EXPECT_THAT(colors, ElementsAre(std::nullopt, red, Color{0, 0, 1}, red, std::nullopt));

  EXPECT_EQ(Typesetter::StripTags("é<color=nope>1<2<color=red"), "é<color=nope>1<2<color=red");
  style.richText = false;
  EXPECT_EQ(LinesOf(Set(text, {500, 50})), text);
}

TEST_F(TypesetterTest, FallsBackBetweenFacesAndRecordsWhatNoneHas) {
  const TextLayout layout = Set("a猫b\n🐈", {500, 50});
  EXPECT_EQ(layout.glyphs[1].id.face, 1);
  EXPECT_EQ(layout.glyphs[2].id.face, 0);
  EXPECT_THAT(log.MissingSoFar(), ElementsAre("glyph U+1F408"));
}

}  // namespace
}  // namespace qb
