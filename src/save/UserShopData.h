#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "save/Listeners.h"
#include "save/SavedRecord.h"

namespace qb {

struct Table_Group_Data;
struct Table_GroupElement_Data;
struct Table_GroupTiming_Data;
struct Table_StepPackage_Data;

// What the player has bought in the shop, and which limited offers are running. A change is stored
// at once unless its comment says otherwise.
class UserShopData final : public SavedRecord {
 public:
  // For a shop row, an offer of a group or a step of a step package.
  template <class Row>
  void AddPurchaseHistory(const Row& offer, int count) {
    RecordPurchase(offer.Index, count);
  }
  // Whether the offer was bought at least `count` times.
  bool IsPurchased(int index, int count) const;
  bool IsDailyPurchased(int index, int count) const;
  int GetDailyPurchasd(int index) const;
  // The handler is held once, and called at each purchase of the offer and on each new day.
  template <class Owner, class Handler>
  void AddPurchaseCallBack(int index, Owner* owner, Handler callBack, bool invokeOnce) {
    if (index <= 0) return;
    _purchaseCallBack[index].AddUnique(owner, callBack);
    if (invokeOnce) CallListener(owner, callBack);
  }
  // Clears today's counts, without storing.
  void InitDailyPurchaseData();
  // Has that happen at each change of day.
  void SetDayChangeCallback();

  void AddLookBook(int id);
  bool CheckClearLookBook(int id) const { return lookBookBuffHistory.contains(id); }

  // Whether the group's limit allows it, or that offer of it, to be shown now.
  bool RunGroupTiming(const Table_GroupTiming_Data& groupTimingData) const;
  bool CanGroupElement(const Table_GroupElement_Data& groupElementData) const;
  // Start and stop a group's time.
  void AddTimingPackageRemainTime(const Table_Group_Data& groupData);
  void KillTimingPackageRemainTime(const Table_Group_Data& groupData);
  // Forgets the groups whose time is up.
  void LoadTimingPackageRemainTime();
  // Notes that a one-shot group was shown, without storing.
  void AddDisposableTimingGroup(int group);
  bool IsDisposableTimingGroup(int group) const;
  const std::vector<int>& UserCurrentStageTimingPackageData() const {
    return userCurrentStageGroupData;
  }
  // When each running group started.
  const std::map<int, std::int64_t>& UserTimingPackageRemainTimeData() const {
    return userTimingPackageRemainTimeData;
  }

  // The stage's own step package, or else the first that it has unlocked, or else the zero row.
  Table_StepPackage_Data GetAvaliableStepPackageGroup(int stageIndex) const;
  // Both are about the current stage.
  void AddStageOnlyPackage(int stepPackageIndex);
  bool GetIsStepPackagePurchased(int stepPackageIndex) const;

  void LoadShopData();
  void SaveShopData();

 private:
  std::vector<SavedField> Fields() override;
  void RecordPurchase(int index, int count);

  std::map<int, std::pair<int, std::int64_t>> userPurchaseHistory;  // count and last time
  std::map<int, int> userDailyPurchaseHistory;
  std::map<int, Event<>> _purchaseCallBack;
  std::map<int, bool> lookBookBuffHistory;
  std::vector<std::pair<int, int>> stageOnlyPurchaseHistory;  // stage and step package
  std::vector<int> userCurrentStageGroupData;
  std::map<int, std::int64_t> userTimingPackageRemainTimeData;
  std::vector<int> userDisposableTimingData;
};

}  // namespace qb
