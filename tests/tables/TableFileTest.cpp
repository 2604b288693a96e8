// Table files are written out by hand here, so that the reader is held to the format and not only
// to our own compiler.

#include <gmock/gmock.h>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "tests/tables/TestTables.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Pairs of hexadecimal digits, with spaces anywhere between them.
std::string Hex(std::string digits) {
  // The spaces go first, so that every two characters left are one byte.
  std::erase(digits, ' ');
  std::string bytes;
  for (size_t i = 0; i < digits.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

// Copies the numbers as they lie in memory, which matches the format only on a little-endian
// machine.
std::string Int32s(std::initializer_list<int> values) {
  return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(int)};
}

// Version, number of rows and a third number, on which no expectation here depends: it is 77 in
// this header and something else in the first test.
std::string FileHeader(int rowCount, int version = 1) { return Int32s({version, rowCount, 77}); }

// A text is a 16-bit count of units, low byte first, and then UTF-16 units. "250" becomes 03 00 32
// 00 35 00 30 00. The zero high byte is right for ASCII only.
std::string AsciiText(std::string_view text) {
  std::string bytes{static_cast<char>(text.size()), static_cast<char>(text.size() >> 8)};
  for (const char character : text) bytes += {character, '\0'};
  return bytes;
}

// A shop row of zeros but for its key, its TierGroup and its last byte.
std::string ShopRow(int index, const std::string& tierGroup, std::string_view isEnabled) {
  // The runs of 42 and 28 zero bytes stand for the columns on either side of TierGroup. A column
  // added to the shop table, or one of another width, changes these lengths.
  return Int32s({index}) + std::string(42, '\0') + tierGroup + std::string(28, '\0') +
         Hex(std::string(isEnabled));
}

// The name "Sample" is what the fault messages quote. A result of true means that the reading was
// not cut short by a repeated pair of keys, which gives false.
template <class SomeTable>
SomeTable Loaded(const std::string& bytes) {
  SomeTable table("Sample");
  EXPECT_TRUE(table.LoadFromStream(bytes));
  return table;
}

TEST(TableFile, ReadsEnumsFloatsBytesAndTextLists) {
  // The numbers are little-endian: 11270000 is 0x2711, the key 10001, feffffff is -2, 0000c03f is
  // the float 1.5, and the single byte fc is -4. The list of texts starts with its count, 3, and
  // each text with its own. 3dd8 31dc is the surrogate pair of U+1F431, while the lone 00d8 has no
  // partner and is read as U+FFFD.
  const auto table = Loaded<Table_Facility>(Hex(
      "01000000 01000000 efbeadde"
      "11270000 63000000 feffffff 0000c03f 00000000 fc"
      "0300 0100 3700 0000 0400 5cd5 3dd8 31dc 00d8"  // "7", nothing, Hangul, a pair, half a pair
      "0000"
      "ffff"));  // bytes after the last row don't count
  const Table_Facility_Data& row = table.Find(10001);
  EXPECT_EQ(static_cast<int>(row.FacilityType), 99);
  EXPECT_EQ(row.ProductStackDefault, -2);
  EXPECT_EQ(row.ProductTimeDefault, 1.5f);
  EXPECT_EQ(row.CustomerCapacity, -4);
  EXPECT_THAT(row.ProductInput, ElementsAre("7", "", "한\U0001F431\uFFFD"));
  EXPECT_THAT(row.ProductOutput, ElementsAre());
  // Of the three texts only "7" is a number, and the others are left out rather than read as 0.
  EXPECT_THAT(table.GetInputProduct(10001), ElementsAre(7));
}

TEST(TableFile, ReadsShortsColoursAndVectors) {
  // The sequence takes two bytes, feff for -2, and the price is stored as the text "250", as big
  // integers are.
  const auto upgrades = Loaded<Table_FacilityUpgrade>(
      FileHeader(1) + Int32s({1, 2, 3, 4, 5, 6}) + AsciiText("Icon") +
      Hex("feff 03000000 00002041 00000000 00000000") + AsciiText("250") + Int32s({7}));
  EXPECT_EQ(upgrades.Find(1).Sequence, -2);
  EXPECT_EQ(upgrades.Find(1).FacilityUpgradeType1, E_Facility_Upgrade::CounterTimeDown);
  EXPECT_EQ(upgrades.Find(1).FacilityUpgradePrice, 250);
  EXPECT_EQ(upgrades.Find(1).RewardDecoId, 7);

  const auto npcs =
      Loaded<Table_NPC>(FileHeader(1) + Int32s({5, 1, 0, 0, 0}) +
                        Hex("0000 0000803f 0000003f 0000803e 00000000") + Int32s({9, 0, 0}));
  EXPECT_EQ(npcs.Find(5).CarBodyColor, (Color{1, 0.5f, 0.25f, 0}));
  EXPECT_EQ(npcs.Find(5).SpawnProb, 9);
  // There is no row 6. Asking for it gives a row of zeros and no error.
  EXPECT_EQ(npcs.Find(6).CarBodyColor, (Color{0, 0, 0, 0}));

  // The single byte 01 puts the vector at an odd offset. Columns are packed without padding, so
  // the reader can't count on floats being aligned.
  const auto steps = Loaded<Table_Tutorial>(FileHeader(1) + Int32s({1, 32, 0, 0, 0}) +
                                            Hex("01 0000803f 00000040 000040c0 05 01"));
  EXPECT_EQ(steps.GetData(E_TutorialType::Guide_SelectStaff).ArrowVector, Vec3(1, 2, -3));
  EXPECT_EQ(steps.Find(1).Level, 5);
}

TEST(TableFile, OnlyAByteOfOneIsTrue) {
  const auto shop =
      Loaded<Table_Shop>(FileHeader(2) + ShopRow(2, Hex("0200 01000000 03000000"), "01") +
                         ShopRow(3, Hex("0000"), "02"));
  EXPECT_THAT(shop.Find(2).TierGroup, ElementsAre(1, 3));
  EXPECT_TRUE(shop.Find(2).IsEnabled);
  // The second row's key comes out right only if the first was read to its exact length.
  EXPECT_EQ(shop.Find(3).Index, 3);
  EXPECT_FALSE(shop.Find(3).IsEnabled);
}

TEST(TableFile, ReadsBigIntegersInTheGeneralStyle) {
  const auto profit = [](std::string_view text) {
    return Loaded<Table_ProductPrice>(FileHeader(1) + Int32s({1, 0}) + AsciiText(text) +
                                      AsciiText(""))
        .GetProductProfit(1, 0)
        .get_str();
  };
  const std::string forty(40, '9');
  // An empty text counts as zero and a leading zero does not mean octal. Outer spaces, commas
  // between digits, a sign at either end and a fraction of zeros are accepted. Forty nines fit no
  // built-in integer, so the value has to stay a big integer all the way.
  for (const auto& [text, value] : std::map<std::string, std::string>{{"", "0"},
                                                                      {"010", "10"},
                                                                      {" +1,234 ", "1234"},
                                                                      {"5-", "-5"},
                                                                      {"-7.00", "-7"},
                                                                      {forty, forty}}) {
    EXPECT_EQ(profit(text), value);
  }
  // A lone space is refused although an empty text is not, and so are a fraction that isn't zero,
  // a space between digits and a comma before the first one.
  for (const char* text : {" ", "-", "1.5", "0x10", "1 2", "--1", ",1"}) {
    EXPECT_THROW(profit(text), FatalError) << text;
  }
}

TEST(TableFile, NamesTheTableRowAndCauseOfAFault) {
  const std::string item = Int32s({1, 0, 0});
  const std::string good = item + AsciiText(std::string(2048, 'a'));
  // The first case has 6 bytes of a 12-byte header. The second claims 2,147,483,647 rows but holds
  // one, and the fault has to be reported at row 2, where the bytes run out. The third promises
  // two characters and brings one. `good` has a text of exactly 2048, which is still allowed.
  const std::pair<std::string, const char*> cases[] = {
      {Hex("01000000 0100"), "table Sample, header: the file ends too early"},
      {FileHeader(0x7FFFFFFF) + good, "row 2, column Index: the file ends too early"},
      {FileHeader(1) + item + Hex("0200 4100"), "row 1, column Icon: the file ends too early"},
      {FileHeader(1) + item + AsciiText(std::string(2049, 'a')), "over the limit of 2048"},
      {FileHeader(2) + good + good, "row 2, column Index: an earlier row has the same key"}};
  for (const auto& [bytes, message] : cases) {
    EXPECT_THAT([&] { Loaded<Table_Item>(bytes); }, ThrowsMessage<FatalError>(HasSubstr(message)));
  }
  // 0004 is a count of 0x0400, or 1024 numbers, which take 4096 bytes and are accepted. The next
  // one has 1025 and all of their 4100 bytes, so it fails for its count and not for a lack of
  // data.
  EXPECT_NO_THROW(
      Loaded<Table_Shop>(FileHeader(1) + ShopRow(2, Hex("0004") + std::string(4096, 0), "01")));
  EXPECT_THROW(
      Loaded<Table_Shop>(FileHeader(1) + ShopRow(2, Hex("0104") + std::string(4100, 0), "01")),
      FatalError);
  // A negative count means no rows, and the bytes after the header are ignored.
  EXPECT_TRUE(Loaded<Table_Item>(FileHeader(-3) + good).mapTable.empty());
}

TEST(TableFile, ARepeatedPairOfKeysEndsTheReadingQuietly) {
  std::string bytes = FileHeader(5);
  // The fourth pair repeats the first. The three rows before it stay and the fifth is not read, so
  // key 3 is absent. Other tables, such as Table_Item above, throw on a repeated key.
  for (const auto& [index, order] : {std::pair{1, 2}, {1, 1}, {2, 1}, {1, 2}, {3, 1}}) {
    bytes += Int32s({index, order}) + Hex("0000 0000 0000");
  }
  Table_CostumePart parts("CostumePart");
  EXPECT_FALSE(parts.LoadFromStream(bytes));
  ASSERT_EQ(parts.GetCostumePartData(1).size(), 2u);
  // Parts keep the order of the file: 2 came before 1.
  EXPECT_EQ(parts.GetCostumePartData(1)[0].Order, 2);
  EXPECT_EQ(parts.Find(2, 1).Index, 2);
  EXPECT_EQ(parts.Find(3), nullptr);
}

// The settings with every number its column's, times a factor.
std::string SettingsFile(std::string_view key, const std::string& playerMoney, int factor) {
  // The header says zero rows, yet one follows. Every number is derived from its column's, so a
  // reader that slips by a column gets a neighbour's value: column 16 holds 16, or 32 with a
  // factor of 2. The two zero bytes between the numbers and playerMoney are column 56, left empty.
  std::string bytes = FileHeader(0) + AsciiText(key);
  for (int column = 2; column <= 55; ++column) bytes += Int32s({column * factor});
  bytes += Hex("0000") + playerMoney;
  for (int column = 58; column <= 70; ++column) bytes += Int32s({column * factor});
  return bytes;
}

TEST(TableFile, TheSettingsAreOneRowWhateverTheCountSays) {
  auto settings =
      Loaded<Table_Config_Setting>(SettingsFile("key", Hex("0200 64000000 c8000000"), 1));
  EXPECT_EQ(settings.RemoveAdPurchaseKey, "key");
  EXPECT_EQ(settings.MoneyMaxLimit, 16);
  EXPECT_EQ(settings.OfflineRewardMinTime, 41);
  EXPECT_EQ(settings.StageAchievePoint, 55);
  EXPECT_THAT(settings.PlayerMoney, ElementsAre(100, 200));
  EXPECT_EQ(settings.DecoTotal, 70);

  // A second file replaces every number, but neither an empty text nor an empty list.
  EXPECT_TRUE(settings.LoadFromStream(SettingsFile("", Hex("0000"), 2)));
  EXPECT_EQ(settings.RemoveAdPurchaseKey, "key");
  EXPECT_THAT(settings.PlayerMoney, ElementsAre(100, 200));
  EXPECT_EQ(settings.MoneyMaxLimit, 32);
  EXPECT_EQ(settings.DecoTotal, 140);
}

TEST(TableManager, TakesACachedCopyOnlyWhenItIsNewerAndAllowed) {
  const auto oneRow = [](int version, int title) {
    return FileHeader(1, version) + Int32s({1, title, 0});
  };
  const auto serve = [](const std::string& wanted, const std::string& bytes) {
    // `bytes` is held by reference, so that a later assignment to `cached` changes what is served.
    // `wanted` is copied because the argument is a temporary.
    return [wanted, &bytes](const std::string& address) {
      return address == wanted ? std::optional(bytes) : std::nullopt;
    };
  };
  const std::string packaged = oneRow(5, 100);
  std::string cached = oneRow(5, 200);
  FakeTableHooks hooks;
  TableManager manager(hooks, {serve("Table/LocalNotification", packaged),
                               serve("Table/LocalNotification.txt", cached)});
  const auto titleAfterLoad = [&](bool forceResources) {
    manager.LoadAll(forceResources);
    return TableManager::LocalNotification().Find(1).Title;
  };
  // Both copies have version 5, and on a tie the packaged one wins.
  EXPECT_EQ(titleAfterLoad(false), 100);
  cached = oneRow(6, 200);
  EXPECT_EQ(titleAfterLoad(false), 200);
  EXPECT_EQ(titleAfterLoad(true), 100);
  // The forced load has just taken version 5, but the last version remains the 6 seen before. A
  // table that was never served has 0.
  EXPECT_EQ(manager.GetLastVersion("LocalNotification"), 6);
  EXPECT_EQ(manager.GetLastVersion("AD"), 0);
  // Two bytes are too few for a header. A broken cached copy throws, and the intact packaged one
  // is not used in its place.
  cached = "ab";
  EXPECT_THROW(titleAfterLoad(false), FatalError);
}

TEST(TableManager, TheSecondPassReadsTheSettingsAndThenGoesByName) {
  std::vector<std::string> asked;
  FakeTableHooks hooks;
  TableManager manager(hooks, {[&](const std::string& address) {
                         // Records the bare name and serves nothing, so the pass has to go on past
                         // absent tables.
                         asked.push_back(address.substr(std::string("Table/").size()));
                         return std::optional<std::string>();
                       }});
  manager.LoadAll_Prev(true);
  // ElementsAre demands this exact order and no further names, so a table added to this pass has
  // to be added here as well.
  EXPECT_THAT(
      asked,
      ElementsAre("Config_Setting", "AD", "Buff", "Costume", "CostumeBook", "CostumeBookClass",
                  "CostumeCombine", "CostumePart", "CostumeUpgrade", "DeviceLanguage", "EventShop",
                  "Facility", "FacilityUpgrade", "Gacha", "GachaRatio", "Group", "GroupElement",
                  "GroupTiming", "Item", "LangControl", "LocalNotification", "Machine",
                  "OfflineReward", "Package", "Product", "ProductJump", "ProductPrice", "RewardAD",
                  "Roulette", "Shop", "Stage", "StageReward", "StageType", "StageUpgrade",
                  "StartPopup", "StepPackage", "StepPackageElement", "String", "Upgrade"));
}

TEST(TableManager, TheBuildMakesEveryLoadedTable) {
  Log log;
  TestTables tables;
  tables.LoadBuilt();
  EXPECT_THAT(log.MissingSoFar(), ElementsAre());
  EXPECT_GT(TableManager::Config_Setting().PlayerSpeed, 0);
  EXPECT_FALSE(TableManager::LangControl().mapTable.empty());

  // A second load leaves the cached lists no longer than the first.
  const size_t upgrades =
      TableManager::CostumeUpgrade().CachedCostumeUpgradeData().begin()->second.size();
  tables.LoadBuilt();
  EXPECT_EQ(TableManager::CostumeUpgrade().CachedCostumeUpgradeData().begin()->second.size(),
            upgrades);
}

}  // namespace
}  // namespace qb
