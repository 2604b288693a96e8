/*
 * Counts what the player has used of daily and event features, and works out when each becomes
 * available again. A method changes its fields and then stores the whole group under one save key,
 * so LoadOtherData should run before the first change. Time limits come from comparing stored
 * ticks with the game clock, and no timer runs: spins, store and costume bank are renewed only
 * when their refresh methods are called. Call those before reading or using the counts.
 */
#include "save/UserOtherData.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/TimeHelper.h"
#include "save/SaveKeys.h"
#include "save/SaveUtil.h"
#include "save/SavedField.h"
#include "save/UserData.h"
#include "tables/Table_Config_Setting.h"

namespace qb {
namespace {

// Steps count from 0, so there are three.
constexpr int kLastPiggyBankStep = 2;
constexpr int kCostumeBankSize = static_cast<int>(Table_Config_Setting::Const_ADBank_RewardCount);

// Whether today's day, month or year is past that of the moment, which holds for every later day.
bool IsNewDaySince(std::int64_t ticks) {
  // The year settles the turn of the year: from 31 December to 1 January both day and month get
  // smaller, yet the day is new. A moment of 0 lies in year 1 and so always counts as an earlier
  // day.
  const DateTime last(ticks);
  const DateTime today = TimeHelper::GetCurrentDateTime();
  return last.Day() < today.Day() || last.Month() < today.Month() || last.Year() < today.Year();
}

// That many seconds before the midnight that ends the day.
DateTime BeforeMidnight(DateTime day, int seconds) {
  // The time of day is dropped first. From 15:30 with 2 seconds, the result is 23:59:58 of the
  // same day.
  return day.Date().AddDays(1).AddSeconds(-seconds);
}

// Negative once the moment has passed.
double SecondsUntil(DateTime moment) {
  return moment.SecondsSince(TimeHelper::GetCurrentDateTime());
}

}  // namespace

std::vector<SavedField> UserOtherData::Fields() {
  using SaveKeys::kOther;
  // Links each field to its name and number in the save. The numbers 1 to 16 are each used once
  // and don't follow the order of the rows, so look through them all before adding one. The Copy
  // rows at the end repeat four fields under other names, without a save key.
  return {
      {"_loginCount", _loginCount, {kOther, "logincount", 15}},
      {"_lastDailyRouletteTime", _lastDailyRouletteTime, {kOther, "lastDailyRouletteTime", 1}},
      {"_usedFreeRouletteCount", _usedFreeRouletteCount, {kOther, "usedFreeRouletteCount", 2}},
      {"_usedADRouletteCount", _usedADRouletteCount, {kOther, "usedADRouletteCount", 3}},
      {"_lastDailyStoreTime", _lastDailyStoreTime, {kOther, "dailystoretime", 13}},
      {"_dailyStoreItem", _dailyStoreItem, {kOther, "dailystoreitem", 12}},
      {"_lookBookRewardList", _lookBookRewardList, {kOther, "lookbookreward", 14}},
      {"_piggyBankCount", _piggyBankCount, {kOther, "piggyBankCount", 4}},
      {"_piggyBankStep", _piggyBankStep, {kOther, "piggyBankStep", 5}},
      {"_adCostumeBankCount", _adCostumeBankCount, {kOther, "adCostumeBankCount", 8}},
      {"_isAdCostumeBankReceived",
       _isAdCostumeBankReceived,
       {kOther, "isAdCostumeBankReceived", 9}},
      {"_adCostumeBankGetTime", _adCostumeBankGetTime, {kOther, "adCostumeBankGetTime", 10}},
      {"_adCostumeBankClothIndex",
       _adCostumeBankClothIndex,
       {kOther, "adCostumeBankClothIndex", 11}},
      {"_adGuardFree", _adGuardFree, {kOther, "guardfree", 16}},
      {"_isMembershipPurchased", _isMembershipPurchased, {kOther, "isMembershipPurchased", 6}},
      {"_dailyMembershipReceivedTime",
       _dailyMembershipReceivedTime,
       {kOther, "dailyMembershipReceivedTime", 7}},
      SavedField::Copy("LastDailyRouletteTime", _lastDailyRouletteTime),
      SavedField::Copy("UsedFreeRouletteCount", _usedFreeRouletteCount),
      SavedField::Copy("UsedADRouletteCount", _usedADRouletteCount),
      SavedField::Copy("LoginCount", _loginCount),
  };
}

void UserOtherData::LoadOtherData() { Load(SaveKeys::kOther); }

void UserOtherData::SaveOtherData() { Store(SaveKeys::kOther); }

void UserOtherData::RefreshDailyRouletteStatus() {
  // The time is left alone, so until the next spin further calls only set zeros again.
  if (IsNewDaySince(_lastDailyRouletteTime)) _usedFreeRouletteCount = _usedADRouletteCount = 0;
  SaveOtherData();
}

void UserOtherData::OnUseDailyRoulette() {
  // Call RefreshDailyRouletteStatus before this. Once the time is today's, a later refresh no
  // longer sees a new day, and yesterday's counts would stay.
  _lastDailyRouletteTime = TimeHelper::GetCurrentTime();
  const bool isFree = _usedFreeRouletteCount < GetDailyFreeRouletteCount();
  // A member has two free spins, so the first and second raise the free count and the third raises
  // the advertisement count.
  Increase(isFree ? _usedFreeRouletteCount : _usedADRouletteCount);
  SaveOtherData();
}

void UserOtherData::ResetRouletteUseCount() {
  _usedFreeRouletteCount = _usedADRouletteCount = 0;
  SaveOtherData();
}

void UserOtherData::AddLoginCount() {
  Increase(_loginCount);
  SaveOtherData();
}

double UserOtherData::RefreshDailyStoreStack() {
  if (IsNewDaySince(_lastDailyStoreTime)) {
    ClearBuyDailyItem();
    // Without the new time, every later call that day would empty the list of bought items again.
    _lastDailyStoreTime = TimeHelper::GetCurrentTime();
  }
  SaveOtherData();
  // The store closes two seconds before midnight, so in the last second of the day the result is
  // already negative.
  return SecondsUntil(BeforeMidnight(TimeHelper::GetCurrentDateTime(), 2));
}

void UserOtherData::SaveBuyDailyItem(std::map<int, bool> items) {
  _dailyStoreItem = std::move(items);
  SaveOtherData();
}

void UserOtherData::SaveLookBookReward(int itemid) {
  _lookBookRewardList[itemid] = true;
  SaveOtherData();
}

void UserOtherData::AddPiggyBackCount() {
  // A full bank stays full, and further calls change nothing.
  _piggyBankCount = std::min(Increase(_piggyBankCount), GetMaxPiggyBankAmount());
  SaveOtherData();
}

void UserOtherData::PiggyBankStepUp() {
  _piggyBankCount = 0;
  // At the last step the bank is still emptied, but the step stays at 2.
  _piggyBankStep = std::min(Increase(_piggyBankStep), kLastPiggyBankStep);
  SaveOtherData();
}

// The limit of the third step holds whatever _piggyBankStep is.
int UserOtherData::GetMaxPiggyBankAmount() {
  return static_cast<int>(Table_Config_Setting::Const_Cat_Bank_Step3_Max);
}

int UserOtherData::GetMinReceivePiggyBankAmount() {
  return static_cast<int>(Table_Config_Setting::Const_Cat_Bank_Step1_Max);
}

// The stored count is not touched for a player who owns the item, so this can differ from the
// saved field.
int UserOtherData::ADCostumeBankCount() const {
  const bool skipsAds = UserData::Instance()->GetItem(GameConfig::RemoveRewardADIndex) > 0;
  return skipsAds ? kCostumeBankSize : _adCostumeBankCount;
}

void UserOtherData::AddADCostumeCount(int count) {
  _adCostumeBankCount = std::min(Increase(_adCostumeBankCount, count), kCostumeBankSize);
  SaveOtherData();
}

void UserOtherData::OnGetADCostumeReward() {
  // Both remaining times, for the costume and for the gem, are measured from this moment.
  _adCostumeBankGetTime = TimeHelper::GetCurrentTime();
  _isAdCostumeBankReceived = true;
  SaveOtherData();
}

double UserOtherData::GetADCostumeRemainTime() const {
  // The calendar begins on a Monday.
  constexpr std::int64_t kTicksPerWeek = 7 * kTicksPerDay;
  // The division drops the part of the week that has passed, and adding one gives the next Monday
  // at midnight. Day 73 lies in week 10, so the result is day 77. A costume taken exactly on a
  // Monday at midnight waits the full seven days.
  return SecondsUntil(DateTime((_adCostumeBankGetTime / kTicksPerWeek + 1) * kTicksPerWeek));
}

void UserOtherData::TryRefreshADCostumeBank() {
  // The flag matters because an untaken costume keeps the bank open. Without it, the time of the
  // previous costume would have long run out and the progress would be lost.
  if (_isAdCostumeBankReceived && GetADCostumeRemainTime() <= 0) RefreshADCostumeBank();
}

void UserOtherData::RefreshADCostumeBank() {
  // Moves through the costumes in the order of GetADCostumeBankClothIndexes and starts over: 0, 1,
  // 2, 0.
  if (Increase(_adCostumeBankClothIndex) >= std::ssize(GetADCostumeBankClothIndexes())) {
    _adCostumeBankClothIndex = 0;
  }
  _adCostumeBankCount = 0;
  // Clearing this keeps TryRefreshADCostumeBank from moving on to another costume before this one
  // is taken.
  _isAdCostumeBankReceived = false;
  SaveOtherData();
}

std::vector<int> UserOtherData::GetADCostumeBankClothIndexes() {
  return {static_cast<int>(Table_Config_Setting::Const_ADBank_Cloth_Id1),
          static_cast<int>(Table_Config_Setting::Const_ADBank_Cloth_Id2),
          static_cast<int>(Table_Config_Setting::Const_ADBank_Cloth_Id3)};
}

double UserOtherData::GetADGemRemainTime() const {
  const DateTime taken(_adCostumeBankGetTime);
  const DateTime lastSecond = BeforeMidnight(taken, 1);
  // Within the last second of a day, say half a second after 23:59:59, that day's end is already
  // past. The end of the next day is used then, so the countdown doesn't start below zero.
  return SecondsUntil(taken > lastSecond ? lastSecond.AddDays(1) : lastSecond);
}

bool UserOtherData::ChangeADRewardDay() {
  // The comparison includes the time of day, so it holds from just after the midnight that begins
  // that day.
  return TimeHelper::GetCurrentDateTime() > DateTime(2023, 9, 18);
}

void UserOtherData::SaveGuardFreeCount(int count) {
  _adGuardFree = count;
  SaveOtherData();
}

void UserOtherData::OnPurchaseMembership() {
  // GetDailyFreeRouletteCount rises from 1 to 2 at once, so a player who has used the free spin
  // gets another one the same day.
  _isMembershipPurchased = true;
  SaveOtherData();
}

void UserOtherData::OnDailyMembershipReceived() {
  _dailyMembershipReceivedTime = TimeHelper::GetCurrentTime();
  SaveOtherData();
}

// Goes by calendar days, not by 24 hours: a reward taken at 23:50 is available again at midnight.
// A new member who never took one can do so immediately.
bool UserOtherData::IsDailyMembershipAvaliable() const {
  return _isMembershipPurchased && IsNewDaySince(_dailyMembershipReceivedTime);
}

}  // namespace qb
