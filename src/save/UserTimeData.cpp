/*
 * Keeps the time of the last access, the shop's cool-downs and the advertisement times, and finds
 * out on load whether a new day has begun. If so, it stores the record and raises
 * dayChangeCallback, through which other records reset their daily data. Stamps are taken from the
 * game clock, while weekly claims and the clean-up of purchases are checked against the device's
 * clock.
 */
#include "save/UserTimeData.h"

#include "core/TimeHelper.h"
#include "save/SaveKeys.h"
#include "save/SaveUtil.h"
#include "save/SavedField.h"
#include "tables/TableManager.h"

namespace qb {

template <>
inline constexpr auto kSavedMembers<UserPurchaseData> = std::tuple{
    std::pair{"idNumber", &UserPurchaseData::idNumber}, std::pair{"time", &UserPurchaseData::time},
    std::pair{"count", &UserPurchaseData::count}};

void UserPurchaseData::SetCount(int change, bool add, std::int64_t endTime) {
  // Widened before the sign changes, since the lowest int has no positive counterpart in an int.
  Increase(count, add ? change : -std::int64_t{change});
  time = endTime;
}

std::vector<SavedField> UserTimeData::Fields() {
  using SaveKeys::kTime;
  return {
      {"recentAccessTime", recentAccessTime, {kTime, "recentAccessTime", 1}},
      {"userPurchase", userPurchase, {kTime, "userPurchase", 3}},
      {"timeStepRollIndex", timeStepRollIndex, {kTime, "steproll", 5}},
      {"recieveWeaklyItemTime", recieveWeaklyItemTime, {kTime, "weaklyTime", 4}},
      {"_adHistoryData", _adHistoryData, {kTime, "adHistoryData", 2}},
  };
}

void UserTimeData::LoadTimeData() {
  if (!Load(SaveKeys::kTime)) {
    // Without a record there is no earlier day to compare with, so this moment becomes the first
    // access.
    SetRecentAccessTime();
  } else if (IsDayChanged()) {
    OnDayChanged();
  }
}

void UserTimeData::SaveTimeData() { Store(SaveKeys::kTime); }

// Neither container is in Fields(), so loaded values would not replace what they hold.
void UserTimeData::OnRestored() {
  _localADHistoryData.clear();
  _hiredStaff.clear();
}

void UserTimeData::SetRecentAccessTime() {
  recentAccessTime = TimeHelper::GetCurrentTime();
  SaveTimeData();
}

bool UserTimeData::IsDayChanged() const {
  // 0 means no access yet and would otherwise read as a day long past.
  return recentAccessTime > 0 && IsDayChangedSince(RecentAccessDateTime());
}

bool UserTimeData::IsDayChangedSince(DateTime last) {
  // Date() cuts today to midnight, so an access at 23:59 yesterday counts as an earlier day two
  // minutes later.
  const DateTime today = TimeHelper::GetCurrentDateTime().Date();
  return last < today || last.Month() < today.Month();
}

// recentAccessTime stays as it was, so listeners can still read the last visit, and IsDayChanged
// stays true until SetRecentAccessTime is called.
void UserTimeData::OnDayChanged() {
  SaveTimeData();
  dayChangeCallback.Raise();
}

void UserTimeData::AddPurchaseHistory(const Table_Shop_Data& shopdata) {
  const std::int64_t end =
      TimeHelper::GetCurrentTime() + shopdata.LimitedCoolTime * kTicksPerSecond;
  UserPurchaseData& purchases = userPurchase[shopdata.Index];
  purchases.idNumber = shopdata.Index;
  // The end is replaced and not extended: with a cool-down of 60 seconds, purchases at 0 and 20
  // end it at 80.
  purchases.SetCount(1, true, end);
  SaveTimeData();
}

double UserTimeData::GetPurchaseWaitTime(const Table_Shop_Data& shopdata) {
  const auto entry = userPurchase.find(shopdata.Index);
  if (entry == userPurchase.end()) return -1;

  const double wait = DateTime(entry->second.time).SecondsSince(TimeHelper::GetCurrentDateTime());
  // Erasing drops the count along with the time, so CheckPurchaseHistory has room again. This call
  // still returns the negative remainder, and the next one returns -1.
  if (wait < 0) userPurchase.erase(entry);
  return wait;
}

bool UserTimeData::CheckPurchaseHistory(const Table_Shop_Data& shopdata) const {
  const auto entry = userPurchase.find(shopdata.Index);
  return entry == userPurchase.end() || entry->second.count < shopdata.LimitedCount;
}

void UserTimeData::RemovePurchaseHistory() {
  const std::int64_t now = Clock::Instance()->LocalTicks();
  const auto hasExpired = [&](const auto& entry) {
    switch (TableManager::Shop().Find(entry.first).LimitedType) {
      case E_Limited_Type::Daily: return now > entry.second.time;
      // A weekly row stays for seven days after its end time, whereas a daily one goes as soon as
      // that has passed.
      case E_Limited_Type::Weekly: return now - 7 * kTicksPerDay > entry.second.time;
      default: return false;
    }
  };
  if (std::erase_if(userPurchase, hasExpired) > 0) SaveTimeData();
}

void UserTimeData::SetStepRollIndex(int index, const std::vector<Table_Shop_Data>& steprolldata) {
  if (index >= timeStepRollIndex) {
    timeStepRollIndex = index;
  } else if (!steprolldata.empty() && timeStepRollIndex == steprolldata.back().Index) {
    // Goes to the first step, whichever earlier one was given. With steps 11, 12 and 13, giving 12
    // at 13 leads to 11, while giving 11 at 12 changes nothing.
    timeStepRollIndex = steprolldata.front().Index;
  }
  SaveTimeData();
}

void UserTimeData::SetWeaklyItemTime() {
  recieveWeaklyItemTime = TimeHelper::GetCurrentTime();
  SaveTimeData();
}

bool UserTimeData::CheckWeaklyItemTime() const {
  // 0 is tested on its own, because adding a day to it would give a moment long past and the
  // answer false.
  return recieveWeaklyItemTime == 0 ||
         Clock::Instance()->LocalTicks() < recieveWeaklyItemTime + kTicksPerDay;
}

void UserTimeData::SetADHistory(int adIndex) {
  _adHistoryData[adIndex] = TimeHelper::GetCurrentTime();
  SaveTimeData();
}

std::int64_t UserTimeData::GetADHistory(int adIndex) const {
  return ValueOr(_adHistoryData, adIndex, -1);
}

void UserTimeData::SetLocalADHistory(int adIndex) {
  _localADHistoryData[adIndex] = TimeHelper::GetCurrentTime();
}

std::int64_t UserTimeData::GetLocalADHistory(int adIndex) const {
  return ValueOr(_localADHistoryData, adIndex, -1);
}

}  // namespace qb
