/*
 * Holds the table compiler to its output and its error messages. Most tests take a line or two of
 * CSV through Compiled, which compiles it and loads the bytes with the game's own table class, so
 * that compiler and reader are checked against each other. One test compares raw bytes instead,
 * and the last one works on real folders. ExpectMistake covers the refusals, which have to be a
 * ContentError that names the place.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/base/Errors.h"
#include "tests/tables/TestTables.h"
#include "tools/table-compiler/TableCompiler.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::ThrowsMessage;

template <class SomeTable>
SomeTable Compiled(std::string_view csv) {
  SomeTable table("Sample");
  table.LoadFromStream(CompileTable(table, {ParseCsv("a.csv", csv)}));
  return table;
}

template <class SomeTable>
void ExpectMistake(const std::string& csv, const std::string& message) {
  // The lambda puts off the compiling until the matcher can catch what it throws.
  EXPECT_THAT([&] { Compiled<SomeTable>(csv); }, ThrowsMessage<ContentError>(HasSubstr(message)));
}

TEST(TableCompiler, WritesTheFormatByteForByte) {
  const std::string bytes =
      CompileTable(Table_Item("Item"), {ParseCsv("a.csv", "Icon,Type,Index\né,Auto,258")});
  // The header is version 1, one row and a zero. The columns follow in the table's order, not the
  // CSV's: 258 is 0x0102 and so 2, 1, 0, 0, and Value, which the CSV leaves out, is zero. The text
  // is a count of UTF-16 units and then the units. The length of 28 is given because the literal
  // would otherwise end at its first zero byte.
  EXPECT_EQ(bytes, std::string("\1\0\0\0\1\0\0\0\0\0\0\0"
                               "\2\1\0\0"
                               "\3\0\0\0"
                               "\0\0\0\0"
                               "\1\0\xE9\0",
                               28));
}

TEST(TableCompiler, ReadsWhatPeopleAndSpreadsheetsWrite) {
  // A byte order mark, blank lines and comments are skipped. In the raw string \n is two
  // characters, which the compiler turns into a line break, while \\n stays a backslash and an n.
  // Spaces inside the quotes are kept and those outside dropped.
  const auto texts = Compiled<Table_String>(
      "\xEF\xBB\xBFIndex,String_En,String_Ja\r\n\r\n# a comment\r\n"
      R"(1, " Say ""hi"", cat\n" ,猫🐱 \\n)");
  EXPECT_EQ(texts.Find(1).String_En, " Say \"hi\", cat\n");
  EXPECT_EQ(texts.Find(1).String_Ja, "猫🐱 \\n");

  const auto shop = Compiled<Table_Shop>("Index,TierGroup,IsEnabled\n2,1 | 3,true\n3,,");
  EXPECT_THAT(shop.Find(2).TierGroup, ElementsAre(1, 3));
  EXPECT_TRUE(shop.Find(2).IsEnabled);
  EXPECT_FALSE(shop.Find(3).IsEnabled);
  EXPECT_EQ(Compiled<Table_NPC>("Index,CarBodyColor\n1,#FF0000").Find(1).CarBodyColor,
            (Color{1, 0, 0, 1}));
  EXPECT_EQ(Compiled<Table_Tutorial>("Index,ArrowVector\n1,0|1.5|-2").Find(1).ArrowVector,
            Vec3(0, 1.5f, -2));
  // This table is written one setting to a line, and the name in the first cell picks the column.
  EXPECT_EQ(Compiled<Table_Config_Setting>("Setting,Value\nDecoTotal,6\nPlayerStack,4").PlayerStack,
            4);
  // Both rows have Index 1, which is allowed because the key is Index and Level together.
  EXPECT_EQ(Compiled<Table_ProductPrice>("Index,Level\n1,0\n1,1").GetMaxLevel(1), 2);
}

TEST(TableCompiler, NamesFileLineAndColumnOfAMistake) {
  ExpectMistake<Table_Stage>("Index,Level\n\n1,128",
                             "a.csv:3: column Level: '128' is not a whole number from -128 to 127");
  ExpectMistake<Table_Stage>("Index,UnlockCost\n1,1e9", "a.csv:2: column UnlockCost: '1e9'");
  ExpectMistake<Table_Item>("# none yet\nIndex,Ikon",
                            "a.csv:2: column Ikon: the table has no such");
  ExpectMistake<Table_Item>("Index,Index", "a.csv:1: column Index: named twice");
  ExpectMistake<Table_Item>("Index,Type\n1,Hat", "column Type: 'Hat' is none of Money, AdTicket");
  // Keys are compared as numbers, so 07 repeats 7.
  ExpectMistake<Table_Item>("Index\n7\n07", "a.csv:3: column Index: repeats the key of a.csv:2");
  ExpectMistake<Table_Item>("Index,Icon\n1," + std::string(2049, 'a'),
                            "a.csv:2: column Icon: too long");
  ExpectMistake<Table_Item>("Index,Icon\n1,\xE9t\xE9", "column Icon: the text is not UTF-8");
  ExpectMistake<Table_Item>("Index,Icon\n1,a, b", "a.csv:2: 3 cells under a header of 2");
  ExpectMistake<Table_Item>("Index,Icon\n1,\"a", "a.csv:2: column 2: a quoted cell");
  ExpectMistake<Table_ProductPrice>("Index,Level\n1,0\n1,0", "a.csv:3: column Index: repeats");
  ExpectMistake<Table_Config_Setting>("Setting,Value\nDecoTotal,6\nPlayerSpeed,nan",
                                      "a.csv:3: column PlayerSpeed");
}

TEST(TableCompiler, JoinsAFolderInNameOrderAndRefusesAnUnknownTable) {
  const std::string folder = "table-compiler-test";
  // Clears what an interrupted run may have left, since a stray CSV would be compiled too.
  std::filesystem::remove_all(folder);
  WriteFile(folder + "/in/Item/b.csv", "Index\n1");
  WriteFile(folder + "/in/Item/a.csv", "Value,Index\n99,2");
  CompileTables(folder + "/in", folder + "/out");
  Table_Item items("Item");
  items.LoadFromStream(ReadFile(folder + "/out/Item").value());
  // The row of a.csv comes first although its key is higher and its file was written later: files
  // go by name, and the table keeps the order of its rows. Each file has its own header.
  EXPECT_THAT(items.mapTable, ElementsAre(Key(2), Key(1)));

  WriteFile(folder + "/in/Itme.csv", "Index");
  EXPECT_THROW(CompileTables(folder + "/in", folder + "/out"), ContentError);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qb
