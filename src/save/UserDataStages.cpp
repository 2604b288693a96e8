// UserData's list of stages, their first visits and the carried stack.

#include <fmt/core.h>

#include "save/SaveHooks.h"
#include "save/SaveKeys.h"
#include "save/UserData.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

// The attribution service's name for the event of opening a stage.
const char* StageClearToken(int stage) {
  // Stages 2 and 3 have tokens of their own, and all others share the last one.
  switch (stage) {
    case 2: return "c2nd8v";
    case 3: return "f4tm7k";
    default: return "q9wp3h";
  }
}

}  // namespace

void UserData::ChangeConceptIndex(int conceptindex) {
  // The index must change first: the next two calls pick the record to load and the stage number
  // to store by it.
  currentStageIndex = conceptindex;
  UserStageData().LoadStageData();
  SaveUserStageData();
}

UserStageData& UserData::UserStageData() {
  // Creates the record if the stage has none yet, without loading it. Loading is left to the
  // caller.
  return userStageData.try_emplace(currentStageIndex, currentStageIndex).first->second;
}

// Returns a record that is already held as it is, and loads a new one on first request.
UserStageData* UserData::UserStageData(int stageIdx) {
  const auto [record, isNew] = userStageData.try_emplace(stageIdx, stageIdx);
  if (!isNew || record->second.LoadStageData()) return &record->second;
  // A record that could not be loaded is taken out again. Otherwise the next call would find it
  // and return an empty record as if it were loaded.
  userStageData.erase(record);
  return nullptr;
}

void UserData::OpenNewStage(int stageidx) {
  // An opened stage stops here, so its event is logged once and its offline level is not raised
  // again. The entry is made before UpgradeOfflineLevel, which may look up the stage's table row
  // through it.
  if (!userConceptLevel.try_emplace(stageidx, 1).second) return;
  UpgradeOfflineLevel(stageidx);
  SaveHooks::Instance()->SimpleLog(fmt::format("stage_{}_clear", stageidx),
                                   StageClearToken(stageidx));
  SaveUserStageData();
}

// More than a question: when the points suffice it also opens the stage. If 100 points are needed,
// 99 gives false and 100 gives true. Repeated calls do no harm, since OpenNewStage ignores an
// opened stage.
bool UserData::IsNextStageEnabled() {
  if (currentStageIndex == 0) return true;

  const qb::UserStageData* record = UserStageData(currentStageIndex);
  const int needed = TableManager::Config_Setting().StageAchievePoint;
  if (!record || record->GetFacilityPoint(currentStageIndex) < needed) return false;
  OpenNewStage(currentStageIndex);
  return true;
}

std::vector<int> UserData::GetStageIndexList() const {
  std::vector<int> stages;
  stages.reserve(userConceptLevel.size());
  for (const auto& [stage, offlineRow] : userConceptLevel) stages.push_back(stage);
  return stages;
}

// Counts from 0 in the order that GetStageIndexList uses, or gives -1 if the stage is not opened.
// In a list of 1, 2, 5, stage 5 has position 2.
int UserData::GetCurrentConceptOrder() const {
  const auto current = userConceptLevel.find(currentStageIndex);
  if (current == userConceptLevel.end()) return -1;
  return static_cast<int>(std::distance(userConceptLevel.begin(), current));
}

std::string UserData::StageConceptIcon() const {
  return TableManager::Stage_Base().Find(currentStageIndex).PopupLogoImage;
}

void UserData::OnOpenFrontDoor() {
  // The exchange sets the flag and returns its old value, so the rest runs once for each stage.
  // The flag is stored before the tutorial hook runs.
  if (std::exchange(userStageFirstOpen[currentStageIndex].IsOpenFrontDoor, true)) return;
  SaveUserStageData();
  SaveHooks::Instance()->ClearTutorial(E_TutorialType::Open_FrontDoor);
}

void UserData::OnGetMoney() {
  if (std::exchange(userStageFirstOpen[currentStageIndex].IsGetMoney, true)) return;
  SaveUserStageData();
  // While the tutorial is enabled, the next facility is not shown from here.
  if (!UserTutorialData::IsTutorialEnabled()) SaveHooks::Instance()->ShowNextFacility();
}

// Empty hands leave no entry, as a restore does, so that they are stored the same however they
// came.
void UserData::SetStackList(std::vector<int> stackList) {
  if (stackList.empty()) {
    _userStackData.erase(currentStageIndex);
  } else {
    _userStackData[currentStageIndex] = std::move(stackList);
  }
  Store(SaveKeys::kStack);
}

std::optional<std::vector<int>> UserData::GetUserStackList() {
  // Extracting hands the list over and removes it in one step, so a second call returns nothing.
  // Storing afterwards removes it from the save as well.
  const auto entry = _userStackData.extract(currentStageIndex);
  Store(SaveKeys::kStack);
  if (!entry) return std::nullopt;
  return std::move(entry.mapped());
}

void UserData::SaveUserStageData() {
  Store(SaveKeys::kCurrentStage);
  Store(SaveKeys::kOpenedStages);
  Store(SaveKeys::kFirstOpen);
}

}  // namespace qb
