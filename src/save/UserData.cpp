// UserData as a whole: its fields, loading, saving and restoring. The operations are in the
// UserData...cpp files beside this one.

#include "save/UserData.h"

#include <fmt/core.h>

#include <memory>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "engine/store/KeyValueStore.h"
#include "save/SaveKeys.h"
#include "save/SavedField.h"
#include "tables/TableManager.h"

namespace qb {

template <>
inline constexpr auto kSavedMembers<UserData::StageFirstOpenData> =
    std::tuple{std::pair{"IsOpenFrontDoor", &UserData::StageFirstOpenData::IsOpenFrontDoor},
               std::pair{"IsGetMoney", &UserData::StageFirstOpenData::IsGetMoney}};

// The stage records by number. Those that a restore also holds stay where they are.
template <>
struct FieldCodec<std::map<int, UserStageData>> {
  using Records = std::map<int, UserStageData>;

  static Json Encode(Records& records) {
    Json object = Json::Object();
    for (auto& [stage, record] : records) object.Append(EncodeKey(stage), record.ToWholeState());
    return object;
  }

  static void Plan(Records& records, const Json* json, Assignments& plan) {
    // New records wait here. Merging hands over their nodes, so what is planned for them holds.
    const auto added = std::make_shared<Records>();
    std::set<int> stages;
    const Json nothing;
    for (const auto& [name, value] : MembersOf(json ? *json : nothing)) {
      const int stage = DecodeKey<int>(name);
      Records& home = records.contains(stage) ? records : *added;
      home.try_emplace(stage, stage).first->second.PlanRestore(value, plan);
      stages.insert(stage);
    }
    plan.emplace_back([&records, added, stages] {
      std::erase_if(records, [&](const auto& entry) { return !stages.contains(entry.first); });
      records.merge(*added);
    });
  }
};

namespace {

// The keys that UserData itself stores, apart from the three of the stage list.
constexpr std::string_view kRootKeys[] = {
    SaveKeys::kGoods,      SaveKeys::kItems,          SaveKeys::kUpgrades,
    SaveKeys::kUpgradeAds, SaveKeys::kInhouseRewards, SaveKeys::kInteractions,
    SaveKeys::kSimpleLog,  SaveKeys::kLogCount,       SaveKeys::kOnceOnlyLog,
    SaveKeys::kStack,      SaveKeys::kShopBuffs,      SaveKeys::kOfflineLevels,
    SaveKeys::kAdsCount};

// Without this, "{}" would replace the player's progress with nothing, and a stage that only a
// newer version has would leave a game that cannot start.
void RequireCurrentStage(const Json& state) {
  const std::optional<int> stage = state["currentStageIndex"].AsNumber<int>();
  RequireShape(stage && state["userStageData"].Find(EncodeKey(*stage)),
               "the record of the current stage");
  RequireShape(TableManager::Stage_Base().Find(*stage).Index == *stage, "a stage of this game");
}

}  // namespace

UserData::UserData(KeyValueStore& store) : _gameManager(store) {}

UserData::~UserData() = default;

std::vector<SavedField> UserData::Fields() {
  using namespace SaveKeys;
  return {
      {"rewardAdsCount", rewardAdsCount, {kAdsCount, "rewardAdsCount", 3}},
      {"offlineRewardCount", offlineRewardCount, {kAdsCount, "offlineRewardCount", 2}},
      {"interstitialAdCount", interstitialAdCount, {kAdsCount, "interstitialAdCount", 1}},
      {"_userGoodsData", _userGoodsData, {kGoods, "goods"}},
      {"_userItemInventoryData", _userItemInventoryData, {kItems, "item"}},
      {"_userUpgradeData", _userUpgradeData, {kUpgrades}},
      {"_userUpgradeAdCountData", _userUpgradeAdCountData, {kUpgradeAds}},
      {"offlineRewardLevel", offlineRewardLevel, {kOfflineLevels, "offlineRewardLevel"}},
      {"currentUserShopBuffs", currentUserShopBuffs, {kShopBuffs, "PackageBuffData"}},
      {"_userStackData", _userStackData, {kStack}},
      {"currentStageIndex", currentStageIndex, {kCurrentStage}},
      {"userConceptLevel", userConceptLevel, {kOpenedStages}},
      {"userStageFirstOpen", userStageFirstOpen, {kFirstOpen}},
      {"userStageData", userStageData},
      {"userCostumeData", userCostumeData},
      {"userTimeData", userTimeData},
      {"userTutorialData", userTutorialData},
      {"userSettingData", userSettingData},
      {"userShopData", userShopData},
      {"userOtherData", userOtherData},
      {"_userInteractionCountData", _userInteractionCountData, {kInteractions, "interaction"}},
      {"_userInhouseRewardData", _userInhouseRewardData, {kInhouseRewards}},
      {"_userSimpleLogData", _userSimpleLogData, {kSimpleLog, "log"}},
      {"_userLogCount", _userLogCount, {kLogCount, "count"}},
      {"_userOnceOnlyLogData", _userOnceOnlyLogData, {kOnceOnlyLog, "onceOnlyLog"}},
  };
}

void UserData::LoadAllUserData() {
  GetUserInstanceID();
  for (const std::string_view key : kRootKeys) Load(key);
  if (!Load(SaveKeys::kOpenedStages)) userConceptLevel = {{0, 0}};
  if (!Load(SaveKeys::kFirstOpen)) userStageFirstOpen = {{0, StageFirstOpenData()}};
  Load(SaveKeys::kCurrentStage);
  UserStageData().LoadStageData();
  for (const auto& [type, amount] : _userGoodsData) AnnounceGoods(type);

  userCostumeData.LoadCostumeData();
  userTutorialData.LoadTutorialData();
  userShopData.LoadShopData();
  userOtherData.LoadOtherData();
  userSettingData.LoadSettingData();
  userSettingData.SetLanguage(userSettingData.UserLanguage());
  // Last, so that a change of day reaches the records above.
  userTimeData.LoadTimeData();
}

void UserData::SaveAllUserData() {
  for (const std::string_view key : kRootKeys) Store(key);
  SaveUserStageData();
  for (auto& [stage, record] : userStageData) {
    if (stage != currentStageIndex) record.SaveStageData();
  }
  // After the others, since they all share the key of the product counts.
  UserStageData().SaveStageData();

  userCostumeData.SaveCostumeData();
  userCostumeData.SaveCostumeHistory();
  userTimeData.SaveTimeData();
  userTutorialData.SaveTutorialData();
  userSettingData.SaveSettingData();
  userShopData.SaveShopData();
  userOtherData.SaveOtherData();
}

std::string UserData::GetAllUserData() {
  for (const int stage : qb::UserStageData::StoredStages()) UserStageData(stage);
  return ToWholeState().Dump();
}

bool UserData::RestoreAllUserData(std::string_view text) {
  Assignments plan;
  try {
    const Json state = ParseSavedText(text);
    RequireCurrentStage(state);
    PlanRestore(state, plan);
  } catch (const ShapeError& error) {
    Log::Error(fmt::format("a saved game cannot be restored ({})", error.what()));
    return false;
  }

  for (const auto& assign : plan) assign();
  facilityBuffLevel.clear();
  ForgetUnreachedStages();
  SaveAllUserData();
  SetAllBuff();
  AnnounceRestoredState();
  return true;
}

// A shop that the restored player has yet to open must not turn out to be built already.
void UserData::ForgetUnreachedStages() {
  for (const int stage : qb::UserStageData::StoredStages()) {
    if (!userStageData.contains(stage) && !IsOpenStage(stage)) {
      GameManager::Store().Delete(qb::UserStageData::KeyOf(stage));
    }
  }
}

// The buff listeners hire staff, so they are left to the stage's reload.
void UserData::AnnounceRestoredState() {
  userSettingData.ApplySettings();
  userSettingData.SetLanguage(userSettingData.UserLanguage());
  for (const auto& [type, listeners] : _goodsChangeCallbacks) AnnounceGoods(type);
}

void UserData::RemoveUserData() {
  GameManager::DeleteAllPlayerPrefs();
  Device::Instance()->RequestQuit();
}

std::string UserData::GetUserInstanceID() {
  constexpr std::size_t kDigits = 7;
  std::string uid = GameManager::LoadPlayerPrefs(SaveKeys::kPlayerUID);
  if (uid.empty()) {
    uid = Random::NewGuid().substr(0, kDigits);
    GameManager::SavePlayerPrefs(SaveKeys::kPlayerUID, uid);
    GameManager::Store().Flush();
  }
  return uid;
}

}  // namespace qb
