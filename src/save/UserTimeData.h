#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "core/DateTime.h"
#include "engine/base/Event.h"
#include "save/SavedRecord.h"

namespace qb {

struct Table_Shop_Data;

// The purchases of one shop row.
struct UserPurchaseData {
  // Adds purchases or takes them away, and moves the end of the cool-down.
  void SetCount(int change, bool add, std::int64_t endTime);

  int idNumber = 0;
  std::int64_t time = 0;  // when the cool-down ends
  int count = 0;
};

// When the player was last here, the shop's cool-downs, and the change of day. Times are ticks of
// the game clock, 0 for never. A change is stored at once unless its comment says otherwise.
class UserTimeData final : public SavedRecord {
 public:
  void SetRecentAccessTime();
  std::int64_t RecentAccessTime() const { return recentAccessTime; }
  DateTime RecentAccessDateTime() const { return DateTime(recentAccessTime); }

  // Whether the last access was on an earlier day.
  bool IsDayChanged() const;
  // The same test for any moment. An earlier month of a later year counts too.
  static bool IsDayChangedSince(DateTime last);
  // Stores the record and raises dayChangeCallback.
  void OnDayChanged();

  // Counts a purchase and starts the row's cool-down afresh.
  void AddPurchaseHistory(const Table_Shop_Data& shopdata);
  // Seconds until the cool-down ends; -1 for a row without one. One that has ended is forgotten,
  // without storing.
  double GetPurchaseWaitTime(const Table_Shop_Data& shopdata);
  // Whether the row's limit leaves room for another purchase.
  bool CheckPurchaseHistory(const Table_Shop_Data& shopdata) const;
  // Forgets the daily and weekly rows whose time is up by the device's clock.
  void RemovePurchaseHistory();
  const std::map<int, UserPurchaseData>& UserPurchase() const { return userPurchase; }

  // Notes the step that was bought. After the last step, an earlier one starts the roll again.
  void SetStepRollIndex(int index, const std::vector<Table_Shop_Data>& steprolldata);
  int TimeStepRollIndex() const { return timeStepRollIndex; }

  void SetWeaklyItemTime();
  // True while the weekly item cannot be claimed: before the package is bought, and for a day of
  // the device's clock after each claim.
  bool CheckWeaklyItemTime() const;
  std::int64_t RecieveWeaklyItemTime() const { return recieveWeaklyItemTime; }

  // When an advertisement of that reason was last watched; -1 for never. The local history lasts
  // for the run only.
  void SetADHistory(int adIndex);
  std::int64_t GetADHistory(int adIndex) const;
  void SetLocalADHistory(int adIndex);
  std::int64_t GetLocalADHistory(int adIndex) const;

  // The staff hired during this run.
  void HireStaff(int npcIndex) { _hiredStaff.insert(npcIndex); }
  void EndHire(int npcIndex) { _hiredStaff.erase(npcIndex); }
  bool IsHired(int npcIndex) const { return _hiredStaff.contains(npcIndex); }

  void LoadTimeData();
  void SaveTimeData();

  Event<> dayChangeCallback;

 private:
  std::vector<SavedField> Fields() override;
  void OnRestored() override;

  std::int64_t recentAccessTime = 0;
  std::map<int, UserPurchaseData> userPurchase;
  int timeStepRollIndex = 0;
  std::int64_t recieveWeaklyItemTime = 0;
  std::map<int, std::int64_t> _adHistoryData;
  std::map<int, std::int64_t> _localADHistoryData;
  std::set<int> _hiredStaff;
};

}  // namespace qb
