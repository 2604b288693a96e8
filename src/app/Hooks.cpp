/*
 * Passes calls from the core, save and service floors on to the scene's managers. The hook objects
 * keep no state: what they need is looked up at each call, so a change of stage needs no notice to
 * them. Calls that depend on a stage ask LoadedStage first, and without one they do nothing or
 * answer null or zero.
 */
#include "app/Hooks.h"

#include "characters/Player.h"
#include "save/UserData.h"
#include "services/AdService.h"
#include "services/EventLog.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace qb {
namespace {

// The scene must exist, but its stage may be null, so callers check the result before they use it.
StageObject* LoadedStage() { return GameScene::Instance()->currentStage; }

}  // namespace

Language SceneCoreHooks::UserLanguage() const {
  return UserData::Instance()->userSettingData.UserLanguage();
}

bool SceneCoreHooks::IsAdPlaying() const {
  // Without an ad service no ad counts as playing, and the first test keeps the second from
  // reaching through null.
  return AdService::Instance() && AdService::Instance()->IsPlaying();
}

Node* SceneCoreHooks::CurrentStageNode() const {
  return LoadedStage() ? &LoadedStage()->GetNode() : nullptr;
}

// Needs a player in the scene: unlike CurrentStageNode it has no null to answer with.
Node* SceneCoreHooks::PlayerNode() const { return &GameScene::Instance()->player->GetNode(); }

bool SceneCoreHooks::IsPopup() const { return PopupManager::Instance()->IsPopup(); }

void SceneCoreHooks::SetPopupCloseCallback(Node& popup, bool isDestroy) {
  PopupManager::BindRunTimePopup(popup, isDestroy);
}

Vec2 SceneCoreHooks::GetGoodsUIPos(GoodsType goodsType) const {
  return UIManager::Instance()->GetGoodsUIPos(goodsType);
}

void SceneSaveHooks::ShowToastMessage(const std::string& text) {
  UIManager::Instance()->ShowToastMessage(text);
}

void SceneSaveHooks::EmployNPC(int npcIndex, bool isLoad) {
  // Hiring needs the stage's start point for staff, so without a stage the call has no effect.
  if (!LoadedStage()) return;
  GameScene::Instance()->Hiring().EmployNPC(npcIndex, *LoadedStage()->StaffStartPoint(), isLoad);
}

void SceneSaveHooks::ClearTutorial(E_TutorialType type) {
  TutorialManager::Instance()->ClearTutorial(type);
}

void SceneSaveHooks::ShowNextFacility() {
  const StageObject* stage = LoadedStage();
  // Two things may be missing, the stage or a facility at its latest unlocked level, and either
  // one leaves the focus where it is.
  FacilityBase* next = stage ? stage->GetFacilityByLevel(stage->GetLatetsUnlockLevel()) : nullptr;
  if (next) next->ShowPurchaseCameraFocus();
}

int SceneSaveHooks::GetFacilityCount() const {
  return LoadedStage() ? LoadedStage()->GetFacilityCount() : 0;
}

void SceneSaveHooks::SimpleLog(const std::string& name, const std::string& token) {
  EventLog::SimpleLog(name, token);
}

void SceneSaveHooks::SetLowSpec(bool isLowSpec) { GameScene::SetLowSpec(isLowSpec); }

void SceneServiceHooks::ShowSmallLoadingPopup() { GameScene::Instance()->ShowSmallLoadingPopup(); }

void SceneServiceHooks::KillSmallLoadingPopup() { GameScene::Instance()->KillSmallLoadingPopup(); }

bool SceneServiceHooks::IsPopup() const { return PopupManager::Instance()->IsPopup(); }

void SceneServiceHooks::UpdateInGamePauseState() {
  PopupManager::Instance()->UpdateInGamePauseState();
}

void SceneServiceHooks::ShowNextFacilityGuide() {
  if (LoadedStage()) LoadedStage()->ShowNextFacilityGuide();
}

void SceneServiceHooks::KillApplication() { GameScene::KillApplication(); }

}  // namespace qb
