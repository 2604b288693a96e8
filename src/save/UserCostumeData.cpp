/*
 * Keeps two maps of costumes by id: what is owned now, and a history that removal and reset leave
 * alone. Ids come from a counter that is saved along with the maps. Changes go into the maps
 * first, then to the listeners, and last to the store, where all four saved fields are rewritten
 * under one key.
 */
#include "save/UserCostumeData.h"

#include <algorithm>

#include "save/SaveKeys.h"
#include "save/SaveUtil.h"
#include "save/SavedField.h"
#include "tables/TableManager.h"

namespace qb {

template <>
inline constexpr auto kSavedMembers<CostumeUserData> =
    std::tuple{std::pair{"idNumber", &CostumeUserData::idNumber},
               std::pair{"costumeIndex", &CostumeUserData::costumeIndex},
               std::pair{"costumeLevel", &CostumeUserData::costumeLevel}};

namespace {

int HighestLevel(const UserCostumeData::Costumes& costumes, int costumeIndex) {
  // Levels below 0 count as 0 too, the answer for a costume without copies.
  int highest = 0;
  for (const auto& [id, costume] : costumes) {
    if (costume.costumeIndex == costumeIndex) highest = std::max(highest, costume.costumeLevel);
  }
  return highest;
}

}  // namespace

std::vector<SavedField> UserCostumeData::Fields() {
  using SaveKeys::kCostumes;
  // The list follows the whole-state JSON; the last number in each entry gives its place in the
  // stored wrapper.
  return {
      {"_currentIDNumber", _currentIDNumber, {kCostumes, "idNumber", 1}},
      {"costumeInventoryHistoryData",
       costumeInventoryHistoryData,
       {kCostumes, "costumeInventoryHistoryData", 4}},
      {"costumeInventoryData", costumeInventoryData, {kCostumes, "costumeInventoryData", 2}},
      {"equipedCostumeData", equipedCostumeData, {kCostumes, "equipedCostumeData", 3}},
  };
}

void UserCostumeData::InitCostumeData() {
  using enum CostumeType;
  // Sets only the slots and the counter; neither inventory is emptied.
  equipedCostumeData = {{Head, 0}, {Body, 0}, {Accessory, 0}, {Vehicle, 0}};
  _currentIDNumber = 1;
}

void UserCostumeData::LoadCostumeData() {
  if (Load(SaveKeys::kCostumes)) {
    // A stored text without a history member still loads and leaves the history empty, so it is
    // filled here from what is owned.
    SaveCostumeHistory();
  } else {
    InitCostumeData();
  }
}

void UserCostumeData::SaveCostumeData() { Store(SaveKeys::kCostumes); }

void UserCostumeData::SaveCostumeHistory() {
  // A history that has entries is never replaced, or costumes removed since would drop out of it.
  if (!costumeInventoryHistoryData.empty()) return;
  costumeInventoryHistoryData = costumeInventoryData;
  SaveCostumeData();
}

void UserCostumeData::OnRestored() {
  // A restored state without the counter sets it to 0, and ids are to start at 1.
  _currentIDNumber = std::max(_currentIDNumber, 1);
  // These ids belong to the inventory that was just replaced.
  newCostumes.clear();
}

int UserCostumeData::AddCostume(int costumeIndex, int level, bool isSave) {
  // The id is taken before the counter moves on: at 5, this costume gets 5 and the next one 6.
  const CostumeUserData costume{_currentIDNumber, costumeIndex, level};
  Increase(_currentIDNumber);
  costumeInventoryData[costume.idNumber] = costume;
  costumeInventoryHistoryData[costume.idNumber] = costume;
  // Listeners find the costume in both maps, but not yet in newCostumes, and it is not yet stored.
  costumeAddCallback.Raise(costume);
  newCostumes[TableManager::Costume().Find(costumeIndex).Type].push_back(costume.idNumber);
  if (isSave) SaveCostumeData();
  return costume.idNumber;
}

int UserCostumeData::AddCostumes(const std::vector<int>& costumeIndexes) {
  int lastId = -1;
  // Holding back each save leaves a single write for the whole list, made even when the list is
  // empty.
  for (const int costumeIndex : costumeIndexes) lastId = AddCostume(costumeIndex, 1, false);
  SaveCostumeData();
  return lastId;
}

void UserCostumeData::RemoveCostume(int number, bool isSave) {
  // An unknown id raises no event and writes nothing.
  if (costumeInventoryData.erase(number) == 0) return;
  costumeRemoveCallback.Raise(number);
  if (isSave) SaveCostumeData();
}

void UserCostumeData::RemoveCostumes(const std::vector<int>& numbers) {
  for (const int number : numbers) RemoveCostume(number, false);
  SaveCostumeData();
}

void UserCostumeData::CostumeLevelUp(CostumeUserData costumeUserData, int upgradelv) {
  // Works on the caller's costume by copy. From level 3 with upgradelv 2, both maps receive level
  // 5; a later CostumeReset puts the owned one at 1, so GetCostumeLevel sees 1 for it and
  // GetCostumeHistoryLevel still sees 5.
  Increase(costumeUserData.costumeLevel, upgradelv);
  const auto received = costumeInventoryHistoryData.find(costumeUserData.idNumber);
  // Only an existing history entry is updated; none is added here.
  if (received != costumeInventoryHistoryData.end()) received->second = costumeUserData;
  ChangeOwned(costumeUserData);
}

void UserCostumeData::CostumeReset(CostumeUserData costumeUserData) {
  costumeUserData.costumeLevel = 1;
  ChangeOwned(costumeUserData);
}

void UserCostumeData::ChangeOwned(CostumeUserData costume) {
  // Writes by id without checking for ownership, so a costume that was removed would come back
  // into the inventory.
  costumeInventoryData[costume.idNumber] = costume;
  costumeLevelChangeCallback.Raise(costume);
  SaveCostumeData();
}

int UserCostumeData::FindCostume(int costumeIndex) const {
  // The map runs in order of id, so among several copies the lowest id is returned.
  for (const auto& [id, costume] : costumeInventoryData) {
    if (costume.costumeIndex == costumeIndex) return id;
  }
  return -1;
}

int UserCostumeData::GetCostumeLevel(int costumeIndex) const {
  return HighestLevel(costumeInventoryData, costumeIndex);
}

int UserCostumeData::GetCostumeHistoryLevel(int costumeIndex) const {
  return HighestLevel(costumeInventoryHistoryData, costumeIndex);
}

bool UserCostumeData::IsCostumeMaxLevel(int costumeDataID) const {
  // An id that is not owned gives an all-zero costume, which the next test turns into false.
  const CostumeUserData costume = ValueOr(costumeInventoryData, costumeDataID);
  if (costume.costumeIndex <= 0) return false;

  const auto level = static_cast<float>(costume.costumeLevel);
  const std::string& grade = TableManager::Costume().Find(costume.costumeIndex).Grade;
  switch (ParseEnum<GradeType>(grade).value_or(GradeType::None)) {
    case GradeType::Normal: return level >= Table_Config_Setting::Const_Costume_Normal_MaxLv;
    case GradeType::Rare: return level >= Table_Config_Setting::Const_Costume_Rare_MaxLv;
    // A grade without a limit here, or one that does not parse, never counts as maxed.
    default: return false;
  }
}

}  // namespace qb
