#pragma once

#include <vector>

#include "save/SavedRecord.h"
#include "tables/TutorialType.h"

namespace qb {

struct Table_Tutorial_Data;

// The tutorial steps that the player has cleared. A change is stored at once.
class UserTutorialData final : public SavedRecord {
 public:
  // The tutorial runs on the first stage only.
  static bool IsTutorialEnabled();

  void AddClearedTutoType(const Table_Tutorial_Data& tutoData);
  void DeleteClearedTutoType(const Table_Tutorial_Data& tutoData);
  // Where the tutorial does not run, every step counts as cleared.
  bool IsTutorialCleared(const Table_Tutorial_Data& tutoData) const;
  // For the first step of that type.
  bool IsTutorialCleared(E_TutorialType tutorialType) const;

  void LoadTutorialData();
  void SaveTutorialData();

 private:
  std::vector<SavedField> Fields() override;

  std::vector<int> _clearedTutorials;
};

}  // namespace qb
