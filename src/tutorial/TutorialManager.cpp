/*
 * Keeps the list of tutorial steps still to be done and works through it from the front. Init
 * builds _tutorialList from the saved record, and TutorialProcess runs the guide of the front step
 * over and over until ClearTutorial takes that step off. Emptying the list lowers _isTutoRunning,
 * which ends the loop and turns away further calls to clear or highlight. Highlights asked for
 * through ShowTutorialUI use the same TutorialGuides as the steps themselves.
 */
#include "tutorial/TutorialManager.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "save/UserData.h"
#include "services/AdService.h"
#include "services/EventLog.h"
#include "services/ReviewService.h"
#include "stage/GameScene.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialGuides.h"
#include "tutorial/TutorialMilestones.h"
#include "tutorial/TutorialPrices.h"
#include "ui/hud/UIManager.h"

namespace qb {
namespace {

// The steps that the player has not cleared, in their order.
std::vector<int> PendingSteps() {
  const UserTutorialData& record = UserData::Instance()->userTutorialData;
  const auto stepOf = [](int index) { return TableManager::Tutorial().Find(index).Step; };

  std::vector<int> steps;
  for (const auto& [index, row] : TableManager::Tutorial().mapTable) {
    if (row.Type == E_TutorialType::None || record.IsTutorialCleared(row)) continue;
    // Keeps the list sorted while it grows: with Steps 10 and 30 in it, a row of Step 20 goes
    // between them. Rows of equal Step stay in the order of mapTable.
    steps.insert(std::ranges::upper_bound(steps, row.Step, {}, stepOf), index);
  }
  return steps;
}

}  // namespace

QB_COMPONENT(TutorialManager);

void TutorialManager::Awake() {
  MonoSingleton::Awake();
  _guides = &GetNode().AddComponent<TutorialGuides>();
}

void TutorialManager::Init() {
  // Init may run again, so the old process and whatever it shows go first; otherwise two loops
  // would guide at once.
  StopAllRoutines();
  _guides->Reset();
  _tutorialList = PendingSteps();
  // An empty list gives -1, so a step at the front needs an Index above 0 for the tutorial to run.
  _isTutoRunning = CurrentTutorial() > 0;
  if (_isTutoRunning) StartRoutine(TutorialProcess());
}

int TutorialManager::CurrentTutorial() const {
  return _tutorialList.empty() ? -1 : _tutorialList.front();
}

E_TutorialType TutorialManager::CurrentTutorialType() const {
  return TableManager::Tutorial().Find(CurrentTutorial()).Type;
}

bool TutorialManager::IsFacilityTutoTarget(int targetLevel) const {
  // Looks through all pending steps, not just the current one.
  return _isTutoRunning && std::ranges::any_of(_tutorialList, [&](int index) {
           return TableManager::Tutorial().Find(index).Level == targetLevel;
         });
}

// A guide that ends without its step being cleared simply runs again.
Routine TutorialManager::TutorialProcess() {
  co_await Until{
      [] { return GameScene::Instance()->currentStage && !GameScene::Instance()->IsLoading(); }};
  while (_isTutoRunning) {
    UIManager::Instance()->DisableArrows();
    co_await _guides->Guide(TableManager::Tutorial().Find(CurrentTutorial()));
    // A guide can return without having waited, as ArrowGuide does when it finds no facility. This
    // pause keeps the loop from spinning within one frame.
    co_await NextFrame{};
  }
}

bool TutorialManager::IsTutorialEnabled() { return UserTutorialData::IsTutorialEnabled(); }

const Table_Tutorial_Data& TutorialManager::GetCachedTutorialDataByType(E_TutorialType tutoType) {
  // An entry that is already there is left alone, so the table is searched only on the first
  // request for a type.
  const auto [cached, isNew] = _cachedTutorials.try_emplace(tutoType);
  if (isNew) cached->second = TableManager::Tutorial().GetData(tutoType);
  return cached->second;
}

void TutorialManager::SendTutorialLog(const std::string& name, std::string_view token) {
  EventLog::SimpleLog(name, token);
}

const Table_Tutorial_Data* TutorialManager::FindPending(E_TutorialType type,
                                                        int targetLevel) const {
  for (const int index : _tutorialList) {
    const Table_Tutorial_Data& row = TableManager::Tutorial().Find(index);
    // A targetLevel of 0 or less accepts a step of any facility.
    if (row.Type == type && (targetLevel <= 0 || row.Level == targetLevel)) return &row;
  }
  return nullptr;
}

void TutorialManager::ClearTutorial(E_TutorialType tutorialType, int targetLevel, bool isSkiped,
                                    bool checkonce, const Completion& complete) {
  const Table_Tutorial_Data* row =
      _isTutoRunning ? FindPending(tutorialType, targetLevel) : nullptr;
  if (!row) return;
  // Worked out before the erase below, which changes the front of the list.
  const bool isHead = row->Index == CurrentTutorial();
  UserTutorialData& record = UserData::Instance()->userTutorialData;
  // A step behind the front may be cleared only if its row has SkipChk set or the caller passes
  // checkonce.
  if (!(isHead || row->SkipChk || checkonce) || record.IsTutorialCleared(*row)) return;

  const bool opensAdvertising = tutorialType == E_TutorialType::Guide_UpgradePlayer;
  // A skipped step leaves the list but not the record, so the next Init brings it back.
  if (!isSkiped) record.AddClearedTutoType(*row);
  // Runs while the step is still on the list, so CurrentTutorial has not moved on yet.
  if (complete) complete(tutorialType);
  if (opensAdvertising && !isSkiped) AdService::Instance()->ShowBanner();

  // The toast belongs to the guide of the front step, so clearing a later step leaves it up.
  if (isHead) KillToastMessage();
  std::erase(_tutorialList, row->Index);
  if (_tutorialList.empty()) OnTutorialProcessEnd();

  if (opensAdvertising) ReviewService::Instance()->ShowReview();
  UIManager::Instance()->ActiveUIAtTuroialStep(record);
  LogTutorialMilestone(tutorialType);
}

// The arrows go back to the stage, which points them at the next purchase.
void TutorialManager::OnTutorialProcessEnd() {
  // TutorialProcess tests this flag after each guide, and lowering it ends the loop before it asks
  // for the front of an empty list.
  _isTutoRunning = false;
  KillToastMessage();
  UIManager::Instance()->KillArrows();
  TutorialGuides::LeaveArrowsToStage();
}

bool TutorialManager::CanHighlight(E_TutorialType type) const {
  return _isTutoRunning && type != E_TutorialType::None &&
         !UserData::Instance()->userTutorialData.IsTutorialCleared(type) &&
         CanAffordTutorialStep(type);
}

void TutorialManager::ShowTutorialUI(E_TutorialType type, Node* stencilArea, bool isStencilClick,
                                     float offsety, Completion complete) {
  if (!CanHighlight(type)) return;
  _guides->StartHighlight({.type = type,
                           .look = {.selectArea = stencilArea,
                                    .isStencilRaycastTarget = isStencilClick,
                                    .offset = {0, offsety}},
                           .text = GetCachedTutorialDataByType(type).Description,
                           .complete = std::move(complete)});
}

void TutorialManager::ShowTutorialUI(E_TutorialType type, Node* stencilArea1, Node* stencilArea2,
                                     bool isStencilClick, Completion complete) {
  constexpr float kTwoAreaDelay = 0.5f;
  if (!CanHighlight(type)) return;
  // The second area becomes the main one, whose popup decides when the highlight is given up. The
  // text shows during the half second before the highlight appears.
  _guides->StartHighlight({.type = type,
                           .look = {.selectArea = stencilArea2,
                                    .selectArea2 = stencilArea1,
                                    .isStencilRaycastTarget = isStencilClick},
                           .text = GetCachedTutorialDataByType(type).Description,
                           .delay = kTwoAreaDelay,
                           .isTextFirst = true,
                           .complete = std::move(complete)});
}

void TutorialManager::ClearTutorialUI() {
  // Only reports a press: RunHighlight then takes the panel down itself and calls complete.
  if (_isTutoRunning) _guides->OnHighlightPressed();
}

void TutorialManager::KillToastMessage() { _guides->KillToast(); }

}  // namespace qb
