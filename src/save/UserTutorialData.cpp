/*
 * Keeps the table indices of cleared tutorial steps in one list, which is stored again as soon as
 * a step is added or removed. Fields pairs that list with its save key. A query by type looks up
 * the table row first and then gets the same answer as a query by row.
 */
#include "save/UserTutorialData.h"

#include "save/SaveKeys.h"
#include "save/SaveUtil.h"
#include "save/SavedField.h"
#include "save/UserData.h"
#include "tables/TableManager.h"

namespace qb {

std::vector<SavedField> UserTutorialData::Fields() {
  return {{"_clearedTutorials", _clearedTutorials, {SaveKeys::kTutorial, "clearedTutorials"}}};
}

void UserTutorialData::LoadTutorialData() { Load(SaveKeys::kTutorial); }

void UserTutorialData::SaveTutorialData() { Store(SaveKeys::kTutorial); }

bool UserTutorialData::IsTutorialEnabled() { return UserData::Instance()->currentStageIndex < 2; }

void UserTutorialData::AddClearedTutoType(const Table_Tutorial_Data& tutoData) {
  // Indices of 0 or less are not recorded, and a repeated one returns before the save.
  if (tutoData.Index <= 0 || IsListed(_clearedTutorials, tutoData.Index)) return;
  _clearedTutorials.push_back(tutoData.Index);
  SaveTutorialData();
}

void UserTutorialData::DeleteClearedTutoType(const Table_Tutorial_Data& tutoData) {
  if (std::erase(_clearedTutorials, tutoData.Index) > 0) SaveTutorialData();
}

bool UserTutorialData::IsTutorialCleared(const Table_Tutorial_Data& tutoData) const {
  return !IsTutorialEnabled() || IsListed(_clearedTutorials, tutoData.Index);
}

bool UserTutorialData::IsTutorialCleared(E_TutorialType tutorialType) const {
  return IsTutorialCleared(TableManager::Tutorial().GetData(tutorialType));
}

}  // namespace qb
