#pragma once

#include <map>
#include <vector>

#include "engine/base/Event.h"
#include "save/SavedRecord.h"
#include "tables/CostumeType.h"

namespace qb {

// One costume that the player has received.
struct CostumeUserData {
  int idNumber = 0;      // its own; two of the same costume differ in it
  int costumeIndex = 0;  // its row
  int costumeLevel = 0;
};

// The costumes that the player owns, and all that were ever received. A change is stored at once
// unless isSave is false.
class UserCostumeData final : public SavedRecord {
 public:
  using Costumes = std::map<int, CostumeUserData>;

  // Returns the new costume's id.
  int AddCostume(int costumeIndex, int level, bool isSave);
  // Each at level 1. Returns the last one's id, or -1.
  int AddCostumes(const std::vector<int>& costumeIndexes);
  // By id. The history keeps them.
  void RemoveCostume(int number, bool isSave);
  void RemoveCostumes(const std::vector<int>& numbers);
  void CostumeLevelUp(CostumeUserData costumeUserData, int upgradelv);
  // Back to level 1; the history keeps the level that it reached.
  void CostumeReset(CostumeUserData costumeUserData);

  // The id of the first one owned, or -1.
  int FindCostume(int costumeIndex) const;
  // The highest level among the copies of that costume; 0 without one.
  int GetCostumeLevel(int costumeIndex) const;
  int GetCostumeHistoryLevel(int costumeIndex) const;
  bool IsCostumeMaxLevel(int costumeDataID) const;

  const Costumes& CostumeInventoryData() const { return costumeInventoryData; }
  const Costumes& CostumeInventoryHistoryData() const { return costumeInventoryHistoryData; }
  // The ids received during this run, by the Type of their row.
  const std::map<int, std::vector<int>>& NewCostumes() const { return newCostumes; }
  const std::map<CostumeType, int>& EquipedCostumeData() const { return equipedCostumeData; }

  void InitCostumeData();
  void LoadCostumeData();
  void SaveCostumeData();
  // Starts an empty history with what is owned.
  void SaveCostumeHistory();

  Event<CostumeUserData> costumeAddCallback;
  Event<int> costumeRemoveCallback;
  Event<CostumeUserData> costumeLevelChangeCallback;

 private:
  std::vector<SavedField> Fields() override;
  void OnRestored() override;
  void ChangeOwned(CostumeUserData costume);

  int _currentIDNumber = 1;
  Costumes costumeInventoryHistoryData;
  Costumes costumeInventoryData;
  std::map<int, std::vector<int>> newCostumes;
  std::map<CostumeType, int> equipedCostumeData;
};

}  // namespace qb
