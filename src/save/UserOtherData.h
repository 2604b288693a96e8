#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "save/SavedRecord.h"

namespace qb {

// The small counters of daily and event features. Times are ticks of the game clock, 0 for never.
// A change is stored at once unless its comment says otherwise.
class UserOtherData final : public SavedRecord {
 public:
  // Gives the spins back if the last one was on an earlier day.
  void RefreshDailyRouletteStatus();
  // Uses a free spin while there is one, and else an advertisement spin.
  void OnUseDailyRoulette();
  int GetDailyFreeRouletteCount() const { return _isMembershipPurchased ? 2 : 1; }
  void ResetRouletteUseCount();
  std::int64_t LastDailyRouletteTime() const { return _lastDailyRouletteTime; }
  int UsedFreeRouletteCount() const { return _usedFreeRouletteCount; }
  int UsedADRouletteCount() const { return _usedADRouletteCount; }

  void AddLoginCount();
  int LoginCount() const { return _loginCount; }

  // Restocks the daily store on a new day, and returns the seconds until it closes tonight.
  double RefreshDailyStoreStack();
  // Does not store.
  void ClearBuyDailyItem() { _dailyStoreItem.clear(); }
  void SaveBuyDailyItem(std::map<int, bool> items);
  const std::map<int, bool>& DailyStoreItem() const { return _dailyStoreItem; }

  void SaveLookBookReward(int itemid);
  const std::map<int, bool>& LookBookRewardList() const { return _lookBookRewardList; }

  void AddPiggyBackCount();
  // Empties the bank and moves to its next step.
  void PiggyBankStepUp();
  static int GetMaxPiggyBankAmount();
  static int GetMinReceivePiggyBankAmount();
  int PiggyBankCount() const { return _piggyBankCount; }
  int PiggyBankStep() const { return _piggyBankStep; }

  // The costume bank gives one costume a week for watching advertisements. It is always full for a
  // player who skips them.
  int ADCostumeBankCount() const;
  void AddADCostumeCount(int count);
  void OnGetADCostumeReward();
  // Seconds until the first Monday after the costume was taken.
  double GetADCostumeRemainTime() const;
  void TryRefreshADCostumeBank();
  // Opens the bank again, with the next costume.
  void RefreshADCostumeBank();
  static std::vector<int> GetADCostumeBankClothIndexes();
  // Seconds until the end of the day on which the costume was taken.
  double GetADGemRemainTime() const;
  // Whether the day has come from which the bank's later reward rules hold.
  static bool ChangeADRewardDay();
  bool IsADCostumeBankReceived() const { return _isAdCostumeBankReceived; }
  int ADCostumeBankClothIndex() const { return _adCostumeBankClothIndex; }

  void SaveGuardFreeCount(int count);
  int AdGuidFree() const { return _adGuardFree; }

  void OnPurchaseMembership();
  void OnDailyMembershipReceived();
  bool IsDailyMembershipAvaliable() const;
  bool IsMembershipPurchased() const { return _isMembershipPurchased; }
  std::int64_t DailyMembershipReceivedTime() const { return _dailyMembershipReceivedTime; }

  void LoadOtherData();
  void SaveOtherData();

 private:
  std::vector<SavedField> Fields() override;

  int _loginCount = 0;
  std::int64_t _lastDailyRouletteTime = 0;
  int _usedFreeRouletteCount = 0;
  int _usedADRouletteCount = 0;
  std::int64_t _lastDailyStoreTime = 0;
  std::map<int, bool> _dailyStoreItem;
  std::map<int, bool> _lookBookRewardList;
  int _piggyBankCount = 0;
  int _piggyBankStep = 0;
  int _adCostumeBankCount = 0;
  bool _isAdCostumeBankReceived = false;
  std::int64_t _adCostumeBankGetTime = 0;
  int _adCostumeBankClothIndex = 0;
  int _adGuardFree = 0;
  bool _isMembershipPurchased = false;
  std::int64_t _dailyMembershipReceivedTime = 0;
};

}  // namespace qb
