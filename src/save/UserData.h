#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/BigInt.h"
#include "engine/base/Singleton.h"
#include "save/FacilityBuffs.h"
#include "save/GameManager.h"
#include "save/Listeners.h"
#include "save/SaveTypes.h"
#include "save/UserCostumeData.h"
#include "save/UserOtherData.h"
#include "save/UserSettingData.h"
#include "save/UserShopData.h"
#include "save/UserStageData.h"
#include "save/UserTimeData.h"
#include "save/UserTutorialData.h"
#include "tables/ShopEnums.h"

namespace qb {

struct Table_OfflineReward_Data;

// The root of everything that the player has achieved. Each operation that changes something
// rewrites that thing's key in the store at once; assigning to a public field stores nothing.
// A listener is an owner with a member function or a lambda, is held once, and ends with its owner.
class UserData final : public Singleton<UserData>, public SavedRecord, public FacilityBuffs {
 public:
  // What has happened once on a stage.
  struct StageFirstOpenData {
    bool IsOpenFrontDoor = false;
    bool IsGetMoney = false;  // the start money at the door was picked up
  };

  // Empty until it is loaded. The store must outlive it, and a SaveHooks must exist.
  explicit UserData(KeyValueStore& store);
  ~UserData();

  // Needs the tables, the sound and the game clock. A damaged key gives its defaults.
  void LoadAllUserData();
  void SaveAllUserData();
  // The whole state, with every stored stage, as one JSON text.
  std::string GetAllUserData();
  // Takes over such a text in place, stores it, applies its settings, rebuilds the buffs and tells
  // the goods and language listeners; the caller then reloads the stage. False, with nothing
  // changed, unless the text is sound and holds the record of its current stage, one that the
  // tables have.
  bool RestoreAllUserData(std::string_view text);
  // Deletes every key for good and ends the application.
  static void RemoveUserData();
  // Seven hexadecimal digits, made once for an installation.
  static std::string GetUserInstanceID();

  BigInt GetGoods(GoodsId type) const;
  // With no cap and no test of the sign.
  void SetGoods(GoodsId type, BigInt value);
  // Earns, or spends when negative; false when there is too little. Earned money stops at the
  // limit, and with isCheckMax the player is told so.
  bool AddGoods(GoodsId type, const BigInt& value, bool isCheckMax);
  // The handler takes the new amount; with invokesOnce it also gets the present one now.
  template <class Owner, class Handler>
  void AddGoodsChangeCallback(GoodsId type, Owner* owner, Handler handler, bool invokesOnce) {
    _goodsChangeCallbacks[type.number].AddUnique(owner, handler);
    if (invokesOnce) CallListener(owner, handler, GetGoods(type));
  }
  template <class Handler>
  void RemoveGoodsChangeCallback(GoodsId type, const Tracked* owner, const Handler& handler) {
    _goodsChangeCallbacks[type.number].Remove(owner, handler);
  }
  // These three are about goods, not the item inventory. An index that is no GoodsType adds
  // nothing, and a category's amount is replaced.
  bool HasItems(GoodsId itemid) const;
  void AddItems(int itemIndex, int itemValue);
  void AddItems(E_Shop_Category category, int itemValue);

  // The item inventory. Adding an item that it already has leaves the count as it is.
  int GetItem(int itemIndex) const;
  void AddItem(int itemIndex, int itemvalue);
  bool RemoveItme(int itemIndex, int itemValue);

  void UpdateInterstitialWatchCount();
  void UpdateRewardAdsCount();
  void UpdateOfflineCount();
  void AddInhouseReward(int key);
  bool CheckInhouseReward(int key) const { return _userInhouseRewardData.contains(key); }
  void AddUserInteractionCount(int key, int count);
  int GetUserInteractionCount(int key) const;

  // True the first time that it is given the name.
  bool SetSimpleLogData(const std::string& key);
  // Returns the new count.
  int AddLogCount(LogCountType key);
  // The first noted event of that name that contradicts neither the parameters nor the player's
  // identifier. An entry starts with "key", the event's name.
  std::optional<LogParams> GetOnceOnlyLog(const std::string& logKey,
                                          LogParams logParams = {}) const;
  std::optional<LogParams> RemoveOnceOnlyLog(const std::string& logKey, LogParams logParams = {});
  // Notes the event and answers true, unless there is such an entry.
  bool SetOnceOnlyLog(const std::string& logKey, LogParams logParams = {});

  // The upgrade, the boost and the bought buff together, on the current stage.
  float GetBuff(BuffId buff) const;
  // The handler takes that sum as a whole number, now and at each change.
  template <class Owner, class Handler>
  void AddBuffChangeCallback(BuffId buffType, Owner* owner, Handler handler) {
    _buffChangeCallbacks[buffType.index].AddUnique(owner, handler);
    CallListener(owner, handler, GetWholeBuff(buffType));
  }
  template <class Handler>
  void RemoveBuffChangeCallback(BuffId buffType, const Tracked* owner, const Handler& handler) {
    _buffChangeCallbacks[buffType.index].Remove(owner, handler);
  }
  // Call the listeners with the present sums.
  void BuffInvoke(BuffId type) const;
  void BuffAllInvoke() const;
  // A boost replaces the one that runs, and is not stored.
  void AddAdsBuff(E_BuffGroup buffType, int buffValue);
  void RemoveBoostBuff(E_BuffGroup buffType);
  // For one stage or kEveryStage. A buff that is already bought stays as it is.
  void AddShopBuff(int buffid, int buffvalue, int stage);
  // Ends the boosts and takes up the current stage's upgrades, calling no listener.
  void SetAllBuff();
  const std::map<int, std::pair<int, int>>& CurrentUserShopBuffs() const {
    return currentUserShopBuffs;
  }
  const std::map<int, float>& CurrentUserUpgradeBuffs() const { return currentUserUpgradeBuffs; }
  const std::map<int, float>& CurrentBoostBuffs() const { return currentBoostAdsBuffs; }

  int GetUserUpgradeLevel(BuffId buff, int stage) const;
  void AddUpgradeLevel(BuffId buffType, int stage);
  // The advertisements watched toward a row of the upgrade table.
  int GetUpgradeAdsCount(int upgradeDataIndex) const;
  // Counts one; true when it was the last one needed, or the row needs none.
  bool AddUpgradeAdsCount(int upgradeDataIndex);

  // By stage.
  const std::map<int, int>& OfflineRewardLevel() const { return offlineRewardLevel; }
  void UpgradeOfflineLevel(int stage);
  // Every opened stage reads the row with key 1, and the others the row with key 0.
  const Table_OfflineReward_Data& GetOfflineRewardData(int stage) const;

  // Moves to a stage, opened or not, and loads its record.
  void ChangeConceptIndex(int conceptindex);
  // The current stage's record. A restore may drop a record, so ask again rather than keep one.
  qb::UserStageData& UserStageData();
  // Null for a stage that has none.
  qb::UserStageData* UserStageData(int stageIdx);
  void OpenNewStage(int stageidx);
  bool IsOpenStage(int stage) const { return userConceptLevel.contains(stage); }
  // Whether the current stage has the points to move on. The first yes records it as opened.
  bool IsNextStageEnabled();
  std::vector<int> GetStageIndexList() const;
  // The current stage's place in that list, or -1.
  int GetCurrentConceptOrder() const;
  // The sprite name of the current stage's logo.
  std::string StageConceptIcon() const;

  const StageFirstOpenData& GetFirstOpenData() { return userStageFirstOpen[currentStageIndex]; }
  void OnOpenFrontDoor();
  void OnGetMoney();

  // The product kinds that the player's cat carries on the current stage. Getting them takes them
  // out of the store.
  void SetStackList(std::vector<int> stackList);
  std::optional<std::vector<int>> GetUserStackList();

  // From 1; 0 until a fresh installation has loaded its first stage.
  int currentStageIndex = 0;
  int rewardAdsCount = 0;
  int offlineRewardCount = 0;
  int interstitialAdCount = 0;
  UserCostumeData userCostumeData;
  UserTimeData userTimeData;
  UserTutorialData userTutorialData;
  UserSettingData userSettingData;
  UserShopData userShopData;
  UserOtherData userOtherData;

 private:
  std::vector<SavedField> Fields() override;
  void AnnounceGoods(int type) const;
  void AnnounceRestoredState();
  void ForgetUnreachedStages();
  int GetWholeBuff(BuffId buff) const;
  void TakeUpUpgrade(int buffIndex, int stage, int level);
  void SaveUserStageData();
  // Adds the player's identifier to the parameters if there is an entry to compare them with.
  std::vector<LogParams>::const_iterator FindOnceOnlyLog(const std::string& logKey,
                                                         LogParams& logParams) const;

  GameManager _gameManager;

  std::map<int, BigInt> _userGoodsData;
  std::map<int, Event<const BigInt&>> _goodsChangeCallbacks;
  std::map<int, int> _userItemInventoryData;

  std::map<int, std::map<int, int>> _userUpgradeData;  // levels by buff and stage
  std::map<int, int> _userUpgradeAdCountData;
  std::map<int, int> offlineRewardLevel;
  std::map<int, std::pair<int, int>> currentUserShopBuffs;  // value and stage
  std::map<int, float> currentUserUpgradeBuffs;
  std::map<int, float> currentBoostAdsBuffs;
  std::map<int, Event<int>> _buffChangeCallbacks;

  std::map<int, std::vector<int>> _userStackData;
  std::map<int, int> userConceptLevel;  // the opened stages, each with its offline row's key
  std::map<int, StageFirstOpenData> userStageFirstOpen;
  std::map<int, qb::UserStageData> userStageData;

  std::map<int, int> _userInteractionCountData;
  std::map<int, bool> _userInhouseRewardData;
  std::vector<std::string> _userSimpleLogData;
  std::map<LogCountType, int> _userLogCount;
  std::vector<LogParams> _userOnceOnlyLogData;
};

}  // namespace qb
