/*
 * Runs the packer binary through the shell and checks the atlas it leaves on disk. Pack writes a
 * common file and a sheet, starts the tool at scale 2 and loads the resulting index. Sprite and
 * PixelOf look things up in that index, so a successful Pack has to come first. The tool is found
 * by a relative path, so the tests depend on the working directory.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <pugixml.hpp>

#include "engine/base/Files.h"
#include "engine/base/PixelFile.h"

namespace qb {
namespace {

using Rgba = std::array<int, 4>;

// Runs the packer on a sheet, in a folder of its own.
class AtlasPackerTest : public testing::Test {
 protected:
  ~AtlasPackerTest() override { std::filesystem::remove_all(_folder); }

  // What the packer complained of; empty when it succeeded. The symbols begin on line 2.
  std::string Pack(const std::string& symbols) {
    // The shared square is red through a class, not a fill of its own, so a symbol's style can
    // recolour it.
    WriteFile(_folder + "/common.svg", R"(<svg><style>.paint { fill: #F00 }</style>
      <defs><rect id="square" class="paint" width="10" height="10"/></defs></svg>)");
    WriteFile(_folder + "/sheet.svg", "<svg>\n" + symbols + "</svg>");
    const std::string command = fmt::format(
        "bin/atlas-packer --scale 2 --common {0}/common.svg --out {0}/Test.xml {0}/sheet.svg "
        "2>{0}/errors",
        _folder);
    // The added mark keeps the result from being empty when the tool fails without a word.
    if (std::system(command.c_str()) != 0) return ReadFile(_folder + "/errors").value() + "!";
    _index.load_file((_folder + "/Test.xml").c_str());
    return "";
  }

  pugi::xml_node Sprite(const std::string& name) const {
    return _index.select_node(fmt::format("//Sprite[@name='{}']", name).c_str()).node();
  }

  // Counted from the sprite's top left.
  Rgba PixelOf(const std::string& name, int x, int y) const {
    const pugi::xml_node sprite = Sprite(name);
    const Pixel pixel =
        LoadPixelFile(_folder + "/" + sprite.parent().attribute("file").value())
            .At(x + sprite.attribute("x").as_int(), y + sprite.attribute("y").as_int());
    return {pixel.r, pixel.g, pixel.b, pixel.a};
  }

 private:
  // The process id keeps test processes that run side by side out of each other's files.
  std::string _folder = fmt::format("{}quillbox-atlas-{}", testing::TempDir(), getpid());
  pugi::xml_document _index;
};

TEST_F(AtlasPackerTest, GivesSizePivotAndSliceInPagePixels) {
  ASSERT_EQ(Pack(R"(<symbol id="A" viewBox="-5 -18 30 20" data-slice="1 2 3 4"/>)"), "");

  const pugi::xml_node sprite = Sprite("A");
  // At scale 2 the box of 30 by 20 becomes 60 by 40. The pivot is the origin measured from the
  // box's top left: 5 and 18 units, so 10 and 36.
  EXPECT_EQ(sprite.attribute("w").as_int(), 60);
  EXPECT_EQ(sprite.attribute("h").as_int(), 40);
  EXPECT_EQ(sprite.attribute("pivotX").as_int(), 10);
  EXPECT_EQ(sprite.attribute("pivotY").as_int(), 36);
  EXPECT_STREQ(sprite.attribute("slice").value(), "2 4 6 8");
}

TEST_F(AtlasPackerTest, DrawsEachSpriteInItsOwnStylePremultipliedAndExtruded) {
  ASSERT_EQ(Pack(R"(
    <symbol id="Red" viewBox="0 0 10 10"><use href="#square"/></symbol>
    <symbol id="Blue" viewBox="0 0 10 10">
      <style>.paint { fill: #00F; opacity: .2 }</style><use href="#Red"/>
    </symbol>)"),
            "");

  // The sprites are 20 pixels wide, so -2 and 21 lie two pixels outside, where the edge colour
  // must continue. An opacity of .2 makes alpha 51, and premultiplied blue is 51 as well.
  for (const int at : {-2, 10, 21}) {
    EXPECT_EQ(PixelOf("Red", at, at), (Rgba{255, 0, 0, 255})) << at;
    EXPECT_EQ(PixelOf("Blue", at, at), (Rgba{0, 0, 51, 51})) << at;
  }
}

TEST_F(AtlasPackerTest, OpensAnotherPageWhenOneIsFull) {
  ASSERT_EQ(Pack(R"(<symbol id="A" viewBox="0 0 520 520"/><symbol id="B" viewBox="0 0 520 520"/>)"),
            "");

  EXPECT_NE(Sprite("A").parent(), Sprite("B").parent());
  // 520 units make 1040 pixels, and 2 more on either side give 1044.
  EXPECT_EQ(Sprite("B").parent().attribute("width").as_int(), 1044);
}

TEST_F(AtlasPackerTest, ReportsMistakesWithFileLineAndCause) {
  // The slice case takes 5 and 4 from a width of 9, which leaves 0 for the middle.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<symbol id="A" viewBox="0 0 9 9"/><symbol id="A"/>)", "the id 'A' is taken"},
      {R"(<symbol id="A" viewBox="0 0 9 9"><use href="#nope"/></symbol>)", "unknown id 'nope'"},
      {R"x(<path fill="url(#nope)"/>)x", "unknown id 'nope'"},
      {R"(<symbol id="A" viewBox="0 0 9"/>)", "viewBox needs four numbers"},
      {R"(<symbol id="A" viewBox="0 0 9 9" data-slice="5 0 4 0"/>)", "data-slice leaves no middle"},
      {R"(<symbol id="A" viewBox="0 0 2000 9"/>)", "A is larger than a page"},
      {R"(<text>Hi</text>)", "text depends on"},
      {R"(<g>)", "Start-end tags mismatch"},
  };
  for (const auto& [symbols, cause] : cases) {
    EXPECT_THAT(Pack(symbols), testing::HasSubstr(fmt::format("sheet.svg:2: {}", cause)));
  }
}

}  // namespace
}  // namespace qb
