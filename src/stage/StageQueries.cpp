/*
 * Lookups on a stage for characters, prices and the shop popup; none of them changes the stage.
 * The searches for the nearest thing share FindNearest, which hands back an iterator that callers
 * turn into a pointer or an index. Counters and trash cans are searched among the bought
 * facilities only.
 */
#include <algorithm>
#include <span>

#include "characters/IStageAgent.h"
#include "core/GameConfig.h"
#include "core/TimeHelper.h"
#include "engine/scene/Node.h"
#include "save/UserData.h"
#include "stage/StageObject.h"
#include "stage/facilities/FacilityCounter.h"
#include "stage/facilities/FacilityDecoration.h"
#include "stage/facilities/FacilityTrashCan.h"
#include "stage/facilities/FacilityVehicleCounter.h"
#include "stage/rooms/StageRoom.h"
#include "stage/triggers/MartDoor.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

// The first of those that are equally near.
template <class Range, class NodeOf>
auto FindNearest(const Range& candidates, Vec2 point, NodeOf nodeOf) {
  // Measures a straight line and not a walking route. An empty range gives its end, which
  // NearestFacility turns into null.
  return std::min_element(candidates.begin(), candidates.end(), [&](const auto& a, const auto& b) {
    return glm::distance(nodeOf(a)->Position2D(), point) <
           glm::distance(nodeOf(b)->Position2D(), point);
  });
}

template <class Facility>
Facility* NearestFacility(const std::vector<Facility*>& facilities, Vec2 point) {
  const auto nearest =
      FindNearest(facilities, point, [](Facility* one) { return &one->GetNode(); });
  return nearest == facilities.end() ? nullptr : *nearest;
}

}  // namespace

const std::vector<Ref<FacilityBase>>& StageObject::PurchasedGroup(E_Facility type) const {
  // Shared by the types of which nothing is bought, so that the returned reference stays valid
  // without adding a group to the map.
  static const std::vector<Ref<FacilityBase>> kNone;
  const auto group = _purchasedLevels.find(type);
  return group == _purchasedLevels.end() ? kNone : group->second;
}

FacilityCounter* StageObject::GetNearestCounter(Vec2 startPoint) const {
  return NearestFacility(GetPurchasedFacilitys<FacilityCounter>(E_Facility::Counter), startPoint);
}

FacilityTrashCan* StageObject::GetNearestTrashCan(Vec2 startPoint) const {
  return NearestFacility(GetPurchasedFacilitys<FacilityTrashCan>(E_Facility::Garbagecan),
                         startPoint);
}

int StageObject::GetNearestDoor(Vec2 startPoint) const {
  // At least the first door takes part, even with a count of 0, and doors past the count are
  // ignored however near they are. martDoors must hold that many.
  const auto doors = std::span(martDoors).first(std::max(martDoorCount, 1));
  const auto nearest =
      FindNearest(doors, startPoint, [](const MartDoor* door) { return door->MartDoorPosition(); });
  return static_cast<int>(nearest - doors.begin());
}

FacilityVehicleCounter* StageObject::GetVehicleCounter() const {
  const auto counters = GetPurchasedFacilitys<FacilityVehicleCounter>(E_Facility::Counter);
  return counters.empty() ? nullptr : counters.back();
}

FacilityDecoration* StageObject::GetCleanerDeco() const {
  for (FacilityDecoration* decoration : facilityDecoration) {
    if (decoration->GetFacilityType() == FacilityDecoration::FacilityType::Cleaner)
      return decoration;
  }
  return nullptr;
}

int StageObject::GetTipPrice(int matchNum) const {
  for (const Table_Stage_Data& row : _stageData) {
    if (row.MatchNum != matchNum) continue;
    // The first row with this number decides, and a rate below 1 counts as 1. Dividing last keeps
    // the fraction until the end: price 50, stack rate 3 and tip rate 10 give 150 * 10 / 100 = 15.
    const BigInt price = row.ProductPrice * std::max(row.CarMoneyStackRate, 1);
    return SaturateToInt(price * TableManager::Config_Setting().TipRate / 100);
  }
  return 0;
}

int StageObject::TargetRoomForAgent(const IStageAgent& agent, Vec2 targetPoint) const {
  const std::vector<int>& orders = agent.CurrentRoomIndexes();
  // With a single room the point is not looked at. Otherwise the first of the agent's rooms that
  // contains it wins, and -1 means that none does.
  if (orders.size() == 1) return orders.front();

  for (const int order : orders) {
    const auto room = std::find_if(roomAreaList.begin(), roomAreaList.end(),
                                   [&](const StageRoom* one) { return one->RoomOrder() == order; });
    if (room != roomAreaList.end() && (*room)->IsPointInRoom(targetPoint)) return order;
  }
  return -1;
}

float StageObject::GetMaxBackZPos() const {
  // Reaches one room's depth beyond the list: two rooms give three times ZPerRoom.
  return GameConfig::ZPerRoom * static_cast<float>(roomAreaList.size() + 1);
}

bool StageObject::IsOpenShopPopupTimer(int hour) {
  const DateTime last = UserData::Instance()->userTimeData.RecentAccessDateTime();
  const DateTime now = TimeHelper::GetCurrentDateTime();
  // A later date has a greater day, month or year. From 31 January to 1 February the day falls,
  // but the month rises.
  if (last.Day() < now.Day() || last.Month() < now.Month() || last.Year() < now.Year()) return true;
  // Only whole hours count: with hour 3, a gap of 3 hours 59 minutes is false and one of 4 hours
  // is true.
  return static_cast<std::int64_t>(now.SecondsSince(last) / 3600) % 24 > hour;
}

}  // namespace qb
