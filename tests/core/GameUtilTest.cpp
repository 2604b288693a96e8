/*
 * Checks the helpers that turn table entries, amounts, times and words into display text, and the
 * rules for ids, depth and positions. The fixture itself answers the hooks, so a test changes the
 * language or the stage by setting a field. Texts come from rows that a test adds or from the
 * built tables, and a failed lookup is noted in the log.
 */
#include <gmock/gmock.h>

#include "core/CoreHooks.h"
#include "core/GameConfig.h"
#include "core/GameUtil.h"
#include "engine/base/Log.h"
#include "tests/support/TestEngine.h"
#include "tests/tables/TestTables.h"

namespace qb {
namespace {

using testing::ElementsAre;

struct Util : testing::Test, TestEngine, TestTables, CoreHooks {
  Language UserLanguage() const override { return language; }
  Node* CurrentStageNode() const override { return stage; }

  Language language = Language::En;
  Ref<Node> stage;
};

TEST_F(Util, TextsComeInThePlayersLanguageWithoutFallback) {
  TableManager::String().Add({.Index = 5, .String_En = "Cat", .String_zh_TW = "貓"});
  EXPECT_EQ(GameUtil::GetDes(0), "");
  EXPECT_EQ(GameUtil::GetDes(5), "Cat");
  language = Language::zh_TV;
  EXPECT_EQ(GameUtil::GetDes(5), "貓");
  // A row without a Korean text gives an empty string instead of the English one, and the gap is
  // noted.
  EXPECT_EQ(GameUtil::GetDes(5, Language::Ko), "");
  EXPECT_EQ(GameUtil::GetDes(777), "string error : 777");
  EXPECT_THAT(Log::Instance()->MissingSoFar(), ElementsAre("text 5 in Ko", "text 777"));
  EXPECT_EQ(GameUtil::GetDes(5, Language::None), "empty : 5");
}

TEST_F(Util, TheBuiltTablesNameLanguagesAndGroupThem) {
  LoadBuilt();
  const auto nameOf = [](Language named) {
    return GameUtil::GetDes(GameUtil::GetLanguageIndex(named));
  };
  EXPECT_EQ(nameOf(Language::Ko), "한국어");
  EXPECT_EQ(nameOf(Language::DE), "Deutsch");
  EXPECT_EQ(nameOf(Language::zh_TV), "繁體中文");
  EXPECT_EQ(nameOf(static_cast<Language>(14)), "English");

  device.language = SystemLanguage::Thai;
  EXPECT_EQ(GameUtil::GetDeviceLanguage(), Language::th);
  EXPECT_EQ(GameUtil::GetNationalGroupID(), 3);
  // Italian has no counterpart among the game's languages here, so the result falls back to
  // English and the group changes with it.
  device.language = SystemLanguage::Italian;
  EXPECT_EQ(GameUtil::GetDeviceLanguage(), Language::En);
  EXPECT_EQ(GameUtil::GetNationalGroupID(), 1);
}

TEST_F(Util, AmountsAreCutToThreeDigitsAndALetter) {
  const auto power = [](size_t zeros) { return "1" + std::string(zeros, '0'); };
  // Digits beyond the third are cut, not rounded: 999999 gives 999A, not 1.00B. Every three zeros
  // move one letter on, so 78 zeros reach the 26th, Z, and 81 go on with AA. Negative amounts keep
  // all their digits and get commas.
  const std::pair<std::string, const char*> cases[] = {{"0", "0"},
                                                       {"999", "999"},
                                                       {"-5000", "-5,000"},
                                                       {"-123456", "-123,456"},
                                                       {"1000", "1.00A"},
                                                       {"12345", "12.3A"},
                                                       {"999999", "999A"},
                                                       {"1234567", "1.23B"},
                                                       {"12345678901", "12.3C"},
                                                       {power(78), "1.00Z"},
                                                       {power(81), "1.00AA"},
                                                       {power(84), "1.00AB"}};
  for (const auto& [digits, text] : cases) {
    EXPECT_EQ(GameUtil::ConvertNumberToShort(ParseBigInt(digits).value()), text);
  }
}

TEST_F(Util, Durations) {
  struct Case {
    int time;
    int unitCount;
    const char* withUnits;
    const char* simple;
  };
  // The count limits the units from the largest on, and a zero unit uses up a place without being
  // written: 3605 with 2 gives 1h, with 3 it gives 1h 5s. The simple form turns days into hours,
  // so 90061, which is 86400 + 3661, gives 25:01:01.
  const Case cases[] = {{0, 2, "0s", "0:00"},
                        {5, 1, "5s", "05"},
                        {-5, 1, "-5s", "-05"},
                        {425, -1, "7m", "7"},
                        {425, 0, "7m", "07"},
                        {425, 2, "7m 5s", "07:05"},
                        {120, 3, "2m", "02:00"},
                        {3605, 2, "1h", "01:00"},
                        {3605, 3, "1h 5s", "01:00:05"},
                        {3725, 1, "1h", "01"},
                        {86400, 4, "1d", "24:00:00"},
                        {90061, 3, "1d 1h 1m", "25:01:01"},
                        {90061, 4, "1d 1h 1m 1s", "25:01:01"}};
  for (const auto& [time, unitCount, withUnits, simple] : cases) {
    EXPECT_EQ(GameUtil::ConvertTimeToUnit(time, false, unitCount), withUnits);
    EXPECT_EQ(GameUtil::ConvertTimeToSimple(time, unitCount), simple);
  }
  // With the flag true the unit comes from the text table, and the space before it is part of that
  // text.
  TableManager::String().Add({.Index = 1052, .String_En = " min"});
  EXPECT_EQ(GameUtil::ConvertTimeToUnit(120, true, 2), "2 min");
}

TEST_F(Util, KoreanParticlesFollowTheLastSyllable) {
  const auto both = [](std::string_view word) {
    return GameUtil::GetKoreanPrepositionalParticle(word, "a", "b") +
           GameUtil::GetKoreanObjectPrepositionalParticle(word, "a", "b");
  };
  // A final consonant picks a, an open syllable b. The final ㄹ of 테이블 counts as open for the
  // second function alone.
  EXPECT_EQ(both("치킨"), "aa");
  EXPECT_EQ(both("피자"), "bb");
  EXPECT_EQ(both("테이블"), "ab");
  EXPECT_EQ(both("pizza") + both(""), "");
}

TEST_F(Util, IdsAndDepthRules) {
  EXPECT_EQ(GameConfig::GetGoodsType(11000), GoodsType::Money);
  EXPECT_EQ(GameConfig::GetGoodsType(44001), GoodsType::None);
  EXPECT_EQ(GameConfig::GetCostumeCardItemIndex(GradeType::Rare, CostumeType::Body), 45005);
  Table_Shop_Data step{
      .Category = E_Shop_Category::StepRoll, .OrderIndex = 3, .PriceType = E_Buy_Type::AD};
  EXPECT_EQ(GameUtil::GetADLogTypeShopData(step), ADRewardLogType::Ad_Skip_Ticket);
  // Only the order index changes, so category and price alone do not decide the type.
  step.OrderIndex = 4;
  EXPECT_EQ(GameUtil::GetADLogTypeShopData(step), ADRewardLogType::Null);
  EXPECT_EQ(GameUtil::GetSortingOrder(2.3f), -9);
  EXPECT_EQ(GameUtil::GetSortingOrder(-0.3f), 1);
  // 201.5 is 1.5 plus 100 for each of the 2.
  EXPECT_EQ(GameUtil::GetZPosInStage(1.5f, 2), 201.5f);
}

TEST_F(Util, RandomMarkersLieInTheirCircleAndGoWithTheStage) {
  stage = &Root().AddChild("Stage");
  stage->SetPosition(Vec3(50, 50, 50));
  Ref<Node> marker;
  for (int i = 0; i < 30; ++i) {
    marker = GameUtil::GetRandomPosition({3, 4, 9}, 2);
    // The 2 is a diameter, so markers stay within 1 of the centre, with a little room for
    // rounding. The z of 9 is dropped, and the stage's own offset does not move them.
    EXPECT_LE(glm::distance(marker->Position(), Vec3(3, 4, 0)), 1.001f);
  }
  stage->Destroy();
  Step();
  EXPECT_FALSE(marker);
}

TEST_F(Util, SortsNearestFirst) {
  std::vector<Ref<Component>> list;
  // All three axes count: 1 0 5 is about 5.1 away and comes last, although its x is the nearest.
  for (const Vec3 position : {Vec3(1, 0, 5), Vec3(-2, 0, 0), Vec3(3, 0, 0)}) {
    list.emplace_back(&Root().AddChild("Spot").AddComponent<Component>())
        ->GetNode()
        .SetPosition(position);
  }
  const std::vector<Ref<Component>> before = list;
  GameUtil::ShuffleByDistance(list, Root());
  EXPECT_THAT(list, ElementsAre(before[1].Get(), before[2].Get(), before[0].Get()));
}

}  // namespace
}  // namespace qb
