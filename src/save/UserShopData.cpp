/*
 * Keeps what was bought and which limited offers are running, and answers from it what may still
 * be shown or sold. A purchase raises the count, tells the offer's listeners and then stores the
 * record, while the queries compare counts and lists with the limits in the tables. Start times of
 * timed groups are pruned on load and whenever a group starts or is stopped. Loading also hooks
 * the record to the change of day, which empties the daily counts.
 */
#include "save/UserShopData.h"

#include <algorithm>

#include "core/TimeHelper.h"
#include "save/SaveKeys.h"
#include "save/SaveUtil.h"
#include "save/SavedField.h"
#include "save/UserData.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

// A limit text that does not parse becomes None, for which both RunGroupTiming and CanGroupElement
// answer false.
GroupLimitedType LimitOf(const Table_Group_Data& group) {
  return ParseEnum<GroupLimitedType>(group.LimitedType).value_or(GroupLimitedType::None);
}

// The first step package with that condition whose value passes the test, or null.
template <class Test>
const Table_StepPackage_Data* FindStepPackage(StepPackageConditionType condition, Test test) {
  const auto* rows = TableManager::StepPackage().GetStepPackageData(EnumName(condition));
  if (!rows) return nullptr;
  const auto row = std::ranges::find_if(*rows, test, &Table_StepPackage_Data::ConValue);
  // The pointer leads into the table's own rows, so nothing is copied until
  // GetAvaliableStepPackageGroup returns its row.
  return row == rows->end() ? nullptr : &*row;
}

}  // namespace

// _purchaseCallBack is not listed, so listeners have to be added again in each run.
std::vector<SavedField> UserShopData::Fields() {
  using SaveKeys::kShop;
  return {
      {"userPurchaseHistory", userPurchaseHistory, {kShop, "purchaseHistory", 1}},
      {"userDailyPurchaseHistory", userDailyPurchaseHistory, {kShop, "dailyPurchaseHistory", 2}},
      {"lookBookBuffHistory", lookBookBuffHistory, {kShop, "lookBookBuffHistory", 6}},
      {"stageOnlyPurchaseHistory", stageOnlyPurchaseHistory, {kShop, "stageOnlyPackage", 7}},
      {"userCurrentStageGroupData",
       userCurrentStageGroupData,
       {kShop, "currentStageTimingPackage", 3}},
      {"userTimingPackageRemainTimeData",
       userTimingPackageRemainTimeData,
       {kShop, "timingPackageRemainTime", 5}},
      {"userDisposableTimingData", userDisposableTimingData, {kShop, "disposableTimingPackage", 4}},
  };
}

void UserShopData::LoadShopData() {
  // Hooked before loading, so that a start without a stored record follows the change of day too.
  SetDayChangeCallback();
  if (Load(SaveKeys::kShop)) LoadTimingPackageRemainTime();
}

void UserShopData::SaveShopData() { Store(SaveKeys::kShop); }

void UserShopData::RecordPurchase(int index, int count) {
  auto& [bought, lastTime] = userPurchaseHistory[index];
  Increase(bought, count);
  lastTime = TimeHelper::GetCurrentTime();
  // Raised after the count has gone up, so a listener that calls IsPurchased sees this purchase.
  ValueOr(_purchaseCallBack, index).Raise();
  SaveShopData();
}

bool UserShopData::IsPurchased(int index, int count) const {
  const auto entry = userPurchaseHistory.find(index);
  // An offer without an entry counts as not bought even when `count` is 0.
  return entry != userPurchaseHistory.end() && entry->second.first >= count;
}

bool UserShopData::IsDailyPurchased(int index, int count) const {
  // Without the contains test, an offer with no entry would pass for a `count` of 0, since its
  // count reads as 0.
  return userDailyPurchaseHistory.contains(index) && GetDailyPurchasd(index) >= count;
}

int UserShopData::GetDailyPurchasd(int index) const {
  return ValueOr(userDailyPurchaseHistory, index);
}

void UserShopData::InitDailyPurchaseData() {
  // Cleared before the listeners run, so that they read 0 for today.
  userDailyPurchaseHistory.clear();
  for (const auto& [index, listeners] : _purchaseCallBack) listeners.Raise();
}

void UserShopData::SetDayChangeCallback() {
  UserData::Instance()->userTimeData.dayChangeCallback.AddUnique(
      this, &UserShopData::InitDailyPurchaseData);
}

void UserShopData::AddLookBook(int id) {
  lookBookBuffHistory[id] = true;
  SaveShopData();
}

bool UserShopData::RunGroupTiming(const Table_GroupTiming_Data& groupTimingData) const {
  const int index = groupTimingData.Group;
  const Table_Group_Data& group = TableManager::Group().Find(index);
  const auto* offers = TableManager::GroupElement().GetGroupElements(index);
  const auto isOnSale = [&](const Table_GroupElement_Data& offer) {
    return !IsPurchased(offer.Index, group.LimitedCount);
  };

  switch (LimitOf(group)) {
    // One offer below the limit is enough: with a limit of 2 and offers bought 2 and 1 times, the
    // group still shows. A group without offers does not.
    case GroupLimitedType::Count: return offers && std::ranges::any_of(*offers, isOnSale);
    case GroupLimitedType::Open: return !IsListed(userCurrentStageGroupData, index);
    case GroupLimitedType::ChooseOne: return !offers || !IsListed(userCurrentStageGroupData, index);
    default: return false;
  }
}

bool UserShopData::CanGroupElement(const Table_GroupElement_Data& groupElementData) const {
  const Table_Group_Data& group = TableManager::Group().Find(groupElementData.Group);
  switch (LimitOf(group)) {
    case GroupLimitedType::Count: return !IsPurchased(groupElementData.Index, group.LimitedCount);
    case GroupLimitedType::Open:
      return !IsListed(userCurrentStageGroupData, groupElementData.Index);
    // The choice is limited for the group as a whole, in RunGroupTiming, and not for a single
    // offer.
    case GroupLimitedType::ChooseOne: return true;
    default: return false;
  }
}

void UserShopData::AddTimingPackageRemainTime(const Table_Group_Data& groupData) {
  // Overwrites an earlier start, so a group that is already running gets its full time again. The
  // call below does the storing.
  userTimingPackageRemainTimeData[groupData.Index] = TimeHelper::GetCurrentTime();
  LoadTimingPackageRemainTime();
}

void UserShopData::KillTimingPackageRemainTime(const Table_Group_Data& groupData) {
  if (userTimingPackageRemainTimeData.erase(groupData.Index) > 0) LoadTimingPackageRemainTime();
}

void UserShopData::LoadTimingPackageRemainTime() {
  const std::int64_t now = TimeHelper::GetCurrentTime();
  std::erase_if(userTimingPackageRemainTimeData, [&](const auto& entry) {
    const auto& [group, start] = entry;
    // The division drops part seconds and the test is strict: with a duration of 60, a group stays
    // at 60.9 seconds and goes at 61.
    return (now - start) / kTicksPerSecond > TableManager::Group().Find(group).LimitedDuration;
  });
  // Stored even when nothing was dropped, because starting and stopping a group rely on this call
  // to store their change.
  SaveShopData();
}

void UserShopData::AddDisposableTimingGroup(int group) {
  if (!IsDisposableTimingGroup(group)) userDisposableTimingData.push_back(group);
}

bool UserShopData::IsDisposableTimingGroup(int group) const {
  return IsListed(userDisposableTimingData, group);
}

// An exact Stage row wins over any UnlockStage row. Among the latter, table order decides and not
// the nearest stage: with values 3 and 5 in that order, stage 6 gets the row of 3.
Table_StepPackage_Data UserShopData::GetAvaliableStepPackageGroup(int stageIndex) const {
  const Table_StepPackage_Data* row = FindStepPackage(
      StepPackageConditionType::Stage, [&](int stage) { return stage == stageIndex; });
  if (!row) {
    row = FindStepPackage(StepPackageConditionType::UnlockStage,
                          [&](int stage) { return stage <= stageIndex; });
  }
  return row ? *row : Table_StepPackage_Data();
}

void UserShopData::AddStageOnlyPackage(int stepPackageIndex) {
  // Paired with the stage, so a package bought on one stage still reads as not bought on another.
  stageOnlyPurchaseHistory.emplace_back(UserData::Instance()->currentStageIndex, stepPackageIndex);
  SaveShopData();
}

bool UserShopData::GetIsStepPackagePurchased(int stepPackageIndex) const {
  return IsListed(stageOnlyPurchaseHistory,
                  {UserData::Instance()->currentStageIndex, stepPackageIndex});
}

}  // namespace qb
