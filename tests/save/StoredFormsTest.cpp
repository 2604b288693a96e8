/*
 * Checks how the player's data passes between the store, memory and the whole-state text. Tests
 * start from given keys, then compare what is loaded, exported or written back with the sample in
 * both forms. Three rules recur: damage to one key costs that key alone, a restore is taken whole
 * or not at all, and what is damaged is reported and kept. The fixture collects log messages in
 * said, so a test that counts them clears the list just before the restart it looks at.
 */
#include <gmock/gmock.h>

#include "core/HapticManager.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "tests/save/SampleSave.h"
#include "tests/save/TestSave.h"

namespace qb {
namespace {

using namespace testing;

class StoredForms : public Test, public TestSave {
 protected:
  StoredForms() {
    // Later cases rest on these rows: stage 3 is known although the sample has no data for it,
    // while the fixture adds no stage 9.
    for (const int stage : {1, 2, 3}) TableManager::Stage_Base().Add({.Index = stage});
    Log::Instance()->onMessage.Add(
        this, [this](LogType, std::string_view text) { said.emplace_back(text); });
  }

  void RestartFromSampleWith(const std::string& key, const std::string& text) {
    KeyValueStore::Values keys = SampleKeys();
    // Replaces the key's text or adds the key if the sample lacks it, as with UserStage_3.
    keys[key] = text;
    RestartFrom(keys);
  }

  // The value is read as JSON, so "3" becomes a number and "[]" a list. It must be valid JSON
  // itself; what the tests make wrong is its type or meaning.
  static std::string SampleStateWith(std::string_view member, std::string_view value) {
    Json state = Json::Parse(kSampleWholeState).value();
    state.Set(member, Json::Parse(value).value());
    return state.Dump();
  }

  std::vector<std::string> said;
};

TEST_F(StoredForms, AFirstStartWritesAnIdentifierTheSettingsAndTheTime) {
  // Set before the restart, because the first load picks the language from the device and stores
  // it, here as "2".
  device.language = SystemLanguage::Korean;
  RestartFrom({});
  const std::string uid = store.Get("PlayerUID");
  EXPECT_THAT(uid, MatchesRegex("[0-9a-f]{7}"));
  EXPECT_THAT(
      Stored(),
      ElementsAre(
          Key("PlayerUID"),
          Pair("UserSetting",
               R"({"isSoundOn":"true","isHaptic":"true","isLowSpec":"false","language":"2"})"),
          Pair("UserTime", R"({"recentAccessTime":"639080424000000000","adHistoryData":"{}",)"
                           R"("userPurchase":"{}","weaklyTime":"0","steproll":"0"})")));
  EXPECT_THAT(user->GetStageIndexList(), ElementsAre(0));

  Restart();
  EXPECT_EQ(UserData::GetUserInstanceID(), uid);
}

TEST_F(StoredForms, StoredKeysGiveTheWholeStateWithEveryStage) {
  RestartFrom(SampleKeys());
  EXPECT_EQ(user->GetGoods(GoodsType::Money), BigInt("1234567890123456789012345678901234567890"));
  EXPECT_EQ(user->GetAllUserData(), kSampleWholeState);
  EXPECT_THAT(said, IsEmpty());
}

TEST_F(StoredForms, ARestoreWritesEveryKeyAndKeepsTheIdentifier) {
  // The whole state carries no identifier, so it has to be in the store already for the result to
  // equal the full sample.
  RestartFrom({{"PlayerUID", "0a1b2c3"}});
  ASSERT_TRUE(user->RestoreAllUserData(kSampleWholeState));
  EXPECT_EQ(Stored(), SampleKeys());
}

TEST_F(StoredForms, ARestoreKeepsTheListenersAndAppliesItsSettings) {
  Make("<Node><HapticManager/></Node>");
  TableManager::Upgrade().Add({.Index = 1, .Stage = 2, .BuffIndex = 12, .Value = 10});
  TableManager::Upgrade().Add({.Index = 2, .Stage = 2, .BuffIndex = 12, .Value = 20});
  user->SetGoods(GoodsType::Gem, 9);
  BigInt gems;
  BigInt tickets;
  int buff = 0;
  std::vector<Language> shown;
  // The last argument asks for a call at once, which is why shown begins with En before the
  // restore adds DE. The gems start at 9 and are absent from the sample, so the listener must be
  // told 0.
  user->AddGoodsChangeCallback(GoodsType::Gem, this, [&](const BigInt& now) { gems = now; }, true);
  user->AddGoodsChangeCallback(12000, this, [&](const BigInt& now) { tickets = now; }, true);
  user->AddBuffChangeCallback(12, this, [&](int now) { buff = now; });
  user->userSettingData.AddChangeLanguageEvent(
      this, [&] { shown.push_back(user->userSettingData.UserLanguage()); }, true);

  ASSERT_TRUE(user->RestoreAllUserData(kSampleWholeState));
  EXPECT_EQ(gems, 0);
  EXPECT_EQ(tickets, 3);
  EXPECT_THAT(shown, ElementsAre(Language::En, Language::DE));
  EXPECT_TRUE(hooks.isLowSpec);
  EXPECT_FALSE(HapticManager::Instance()->IsEnable());

  user->BuffInvoke(12);
  // Upgrade row 2, which the sample holds for stage 2, gives 20, and the shop buff under 12 adds
  // 5. Row 1 with its 10 does not count.
  EXPECT_EQ(buff, 25);
  // The day change has to reach the shop data through the restored objects too: the 49 purchases
  // under 48 must be gone.
  user->userTimeData.OnDayChanged();
  EXPECT_EQ(user->userShopData.GetDailyPurchasd(48), 0);
}

TEST_F(StoredForms, ARestoreResetsWhatItLacksAndForgetsShopsThatItNeverReached) {
  RestartFromSampleWith("UserStage_3", R"({"visitcustomer":"7"})");
  // Called for its side effect: exporting reads every stage, stage 3 included, so the restore has
  // to drop one that is already loaded.
  user->GetAllUserData();
  ASSERT_TRUE(user->RestoreAllUserData(
      R"({"currentStageIndex":2,"userConceptLevel":{"1":1},"userStageData":{"2":{}},"new":1})"));

  EXPECT_EQ(user->GetGoods(GoodsType::Money), 0);
  EXPECT_EQ(user->UserStageData().VisitCustomer(), 0);
  EXPECT_EQ(user->userOtherData.LoginCount(), 0);
  EXPECT_EQ(user->userSettingData.UserLanguage(), Language::En);
  EXPECT_EQ(user->userCostumeData.AddCostume(5, 1, false), 1);
  // Stage 1 is missing from userStageData, but the restored concept levels list it, so its stored
  // 500 customers are kept. Stage 3 is in neither and goes.
  EXPECT_EQ(user->UserStageData(1)->VisitCustomer(), 500);
  EXPECT_EQ(user->UserStageData(3), nullptr);
}

TEST_F(StoredForms, AStateThatIsNotWholeRestoresNothing) {
  // Values that differ from a fresh start, so that a refused restore which had already reset or
  // written something would show.
  user->ChangeConceptIndex(1);
  user->SetGoods(GoodsType::Money, 77);
  const std::string before = user->GetAllUserData();
  const KeyValueStore::Values storedBefore = Stored();

  // In turn: no JSON, no object, nothing in it, cut off, an unknown stage, a current stage without
  // data, a list in place of an object, and a number in place of a string. All must be refused
  // before anything is written.
  const std::string texts[] = {"",
                               "null",
                               "{}",
                               std::string(kSampleWholeState, 900),
                               R"({"currentStageIndex":9,"userStageData":{"9":{}}})",
                               SampleStateWith("currentStageIndex", "3"),
                               SampleStateWith("userTimeData", "[]"),
                               SampleStateWith("_userOnceOnlyLogData", R"([{"key":1}])")};
  for (const std::string& text : texts) {
    EXPECT_FALSE(user->RestoreAllUserData(text)) << text;
    EXPECT_EQ(user->GetAllUserData(), before);
    EXPECT_EQ(Stored(), storedBefore);
  }
}

TEST_F(StoredForms, EachDamagedKeyIsSetAsideAndCostsOnlyItself) {
  for (const auto& [key, sound] : SampleKeys()) {
    if (key == "PlayerUID") continue;
    RestartFromSampleWith(key, "");
    // The same sample with this key empty is the yardstick: damage must cost as much as that and
    // no more.
    const std::string withoutKey = user->GetAllUserData();

    for (const std::string& damaged : {sound + "}", std::string("[0]")}) {
      said.clear();
      RestartFromSampleWith(key, damaged);
      EXPECT_EQ(user->GetAllUserData(), withoutKey) << key;
      // After the commit the damaged text is still kept, unchanged and under its own key.
      store.Commit();
      EXPECT_THAT(store.Damaged(), ElementsAre(Pair(key, damaged)));
      EXPECT_THAT(said, ElementsAre(HasSubstr(key)));
    }
  }
}

TEST_F(StoredForms, OneBadMemberVoidsItsWholeKey) {
  for (const char* member :
       {R"("vipDuration":24)", R"("vipDuration":"1.5")", R"("vipDuration":"2147483648")",
        R"("stageReward":"[")", R"("facilityRemainCost":"{\"x\":0}")",
        R"("visitincomecustomer":"1e3")", R"("remainmoneys":"{\"1\":7}")"}) {
    said.clear();
    // A sound visitcustomer comes first and must still read 0, so nothing may be taken over until
    // the whole key has been read. 2147483648 is one more than a 32-bit int can hold.
    RestartFromSampleWith("UserStage_2", std::string(R"({"visitcustomer":"25",)") + member + "}");
    EXPECT_EQ(user->UserStageData().VisitCustomer(), 0) << member;
    EXPECT_THAT(said, SizeIs(1)) << member;
  }
}

TEST_F(StoredForms, AMissingMemberKeepsItsFieldAndAnEmptyOneResetsIt) {
  RestartFrom(SampleKeys());
  // Written without a restart, so the change of concept reads it over the stage already in memory.
  // The money under 33 is not mentioned and keeps its count of 35, while "" and "null" clear their
  // fields.
  store.Set("UserStage_2",
            R"({"visitcustomer":"","stageReward":"null","vipDuration":"1","unknown":[]})");
  user->ChangeConceptIndex(2);
  const UserStageData& stage = user->UserStageData();
  EXPECT_EQ(stage.VisitCustomer(), 0);
  EXPECT_THAT(stage.StageRewards(), IsEmpty());
  EXPECT_EQ(stage.VIPDuration(), 1);
  EXPECT_EQ(stage.GetRemainStackMoney(33).count, 35);
}

TEST_F(StoredForms, AnUnusableLanguageFallsBackToTheDevices) {
  device.language = SystemLanguage::Thai;
  const std::pair<const char*, Language> cases[] = {
      {R"({"language":"13"})", Language::zh_TV}, {R"({"language":"14"})", Language::th},
      {R"({"language":"-1"})", Language::th},    {R"({"language":""})", Language::th},
      {R"({"isHaptic":"true"})", Language::th},  {"{oops", Language::th}};
  for (const auto& [text, language] : cases) {
    store.Set("UserSetting", text);
    // Peeked before the restart, while the store still holds exactly this text. 13 is the last
    // number accepted; 14 and -1 fall back to the device.
    EXPECT_EQ(UserSettingData::PeekLanguage(), language) << text;
    Restart();
    EXPECT_EQ(user->userSettingData.UserLanguage(), language) << text;
  }
}

TEST_F(StoredForms, NothingIsSavedAfterTheDataIsRemoved) {
  RestartFrom(SampleKeys());
  UserData::RemoveUserData();
  EXPECT_TRUE(device.IsQuitRequested());
  // Both calls would normally write to the store. After the removal they must leave it empty, or
  // the deleted player would partly return at the next start.
  user->userTimeData.SetRecentAccessTime();
  user->SetGoods(GoodsType::Money, 1);
  EXPECT_THAT(Stored(), IsEmpty());
}

}  // namespace
}  // namespace qb
