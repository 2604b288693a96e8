/*
 * Swaps the stage being played and works out the pay for time away. InitStage clears the floor,
 * prepares the managers for the saved stage index and requests that stage's resource; PlaceStage
 * builds the stage when the answer arrives. NextStage takes the same path with a new index behind
 * the loading screen. From ClearFloor until the end of PlaceStage loadStageComplete is false, and
 * the _hiring object made by ClearFloor ties an answer to the latest load.
 */
#include "stage/GameScene.h"

#include <fmt/core.h>

#include <algorithm>

#include "characters/Customer.h"
#include "characters/Player.h"
#include "characters/PlayerAI.h"
#include "characters/Staff.h"
#include "core/CameraManager.h"
#include "core/GameConfig.h"
#include "core/ResourcesLoader.h"
#include "core/TimeHelper.h"
#include "engine/base/Errors.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "save/UserData.h"
#include "services/AdService.h"
#include "services/AnalyticsService.h"
#include "stage/LoadingScreen.h"
#include "stage/StageObject.h"
#include "stage/products/ProductPriceManager.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSmallLoading.h"

namespace qb {
namespace {

int CustomerEatTime() {
  // A remote value of 0 or less counts as unset, and the table's time is used, cut to a whole
  // number.
  const int remote = AnalyticsService::getRemoteValueInt("CustomerEatTime");
  return remote > 0 ? remote : static_cast<int>(TableManager::Config_Setting().CustomerEatTime);
}

// How long the absence was, or is supposed to be, within the limits; 0 when it was too short.
std::int64_t PaidSeconds(int rewardtimetype) {
  const Table_Config_Setting& settings = TableManager::Config_Setting();
  const UserTimeData& time = UserData::Instance()->userTimeData;
  // Without a recorded access time the subtraction below would take the whole clock for an
  // absence. This comes before the fixed times, so no type is paid in that case.
  if (time.RecentAccessTime() <= 0) return 0;

  std::int64_t seconds = (TimeHelper::GetCurrentTime() - time.RecentAccessTime()) / kTicksPerSecond;
  // Type 1 pays as for the shortest absence that counts and higher types as for the longest,
  // whatever the clock says; 0 keeps the measured time.
  if (rewardtimetype == 1) seconds = settings.OfflineRewardMinTime;
  if (rewardtimetype > 1) seconds = settings.OfflineRewardMaxTime;
  // With limits of 600 and 7200, for instance, 599 seconds pay nothing and 9000 are paid as 7200.
  if (seconds < settings.OfflineRewardMinTime) return 0;
  return std::min<std::int64_t>(seconds, settings.OfflineRewardMaxTime);
}

}  // namespace

QB_COMPONENT(GameScene);

void GameScene::ReadFields(Fields& fields) {
  fields.Require("player", player);
  fields.Require("customerParent", customerParent);
  fields.Require("staffParent", staffParent);
  fields.Require("navMeshSurfaces", navMeshSurfaces);
  fields.Require("fullLoadingObject", fullLoadingObject);
  fields.Require("popupSmallLoading", popupSmallLoading);
}

void GameScene::NextStage(int stageindex) {
  ShowFullLoading(0.5f, true);
  // Cleared while the old stage's record is still the current one. The second ClearFloor, in
  // InitStage, then finds no stage or characters left and just renews _hiring.
  ClearFloor();
  UserData::Instance()->ChangeConceptIndex(stageindex);
  TableManager::Shop().ClearData();
  InitStage(true);
}

void GameScene::InitStage(bool isNext) {
  UserData& user = *UserData::Instance();
  ClearFloor();
  if (user.currentStageIndex <= 0) user.ChangeConceptIndex(1);
  const int stage = user.currentStageIndex;

  UIManager::Instance()->Init();
  CameraManager::Instance()->KillCameraEvent();
  TutorialManager::Instance()->Init();
  GameConfig::SetCustomerEatTime(CustomerEatTime());
  user.SetGoods(GoodsType::Money, user.GetGoods(GoodsType::Money));
  ProductPriceManager::Instance()->OnInitialized(stage);
  user.SetAllBuff();
  user.UserStageData().SetFreeFacilities();

  // The hiring stands for this load: a newer one replaces it, and this answer is then dropped.
  const std::string address = fmt::format("Stages/Stage{:02}", stage);
  // Stage 3, for example, loads Stages/Stage03. The stage number, address and isNext are captured
  // by value, since the answer may come after this call has returned.
  ResourcesLoader::LoadResource(address, _hiring.get(), [=, this](const Element* document) {
    if (!document)
      throw FatalError(fmt::format("shop {} cannot be loaded: there is no {}", stage, address));
    PlaceStage(*document, stage, isNext);
  });
}

// The old stage is switched off first, so that nothing of it finishes in the next one's record.
void GameScene::ClearFloor() {
  loadStageComplete = false;
  // Destroys the object that the previous request was bound to, so clearing the floor drops a load
  // still under way even when no new one follows.
  _hiring = std::make_unique<StaffHiring>();
  // A rebuild stopped here does not raise navUpdateCallBack.
  _updateNavMeshProcess.Stop();
  StopAutoPlay();
  UIManager::Instance()->DisableArrows();
  if (const Ref<StageObject> old = currentStage) {
    old->GetNode().SetActive(false);
    old->GetNode().Destroy();
  }
  // The member list is emptied before the loop, so a Kill that changes currentCustomers cannot
  // disturb the iteration. The staff below are handled the same way.
  for (Customer* customer : std::exchange(currentCustomers, {})) customer->Kill(true);
  for (Staff* staff : std::exchange(currentStaffs, {})) staff->Kill(true);
  currentStage = nullptr;
}

void GameScene::StopAutoPlay() const {
  if (player->GetPlayerAI().IsAuto()) player->GetPlayerAI().SetIsAuto(false);
}

void GameScene::PlaceStage(const Element& document, int stage, bool isNext) {
  currentStage = Instantiate(document, GetNode()).GetComponent<StageObject>();
  if (!currentStage) document.where.Fail("a stage needs a StageObject on its top node");

  // This runs as a routine of the stage itself and may still be going when loadStageComplete is
  // set below.
  currentStage->StartRoutine(currentStage->InitStage(stage, isNext));
  player->Init();
  _hiring->OnStagePlaced();
  if (isNext) UserData::Instance()->BuffAllInvoke();
  if (AdService::IsInitialized()) SetADItem();  // an item may count in one shop alone
  UIManager::Instance()->TimingPackage();
  loadStageComplete = true;
}

void GameScene::UpdateNavMesh() {
  // Requests made during a rebuild are folded into it: no second pass is queued.
  if (!_updateNavMeshProcess.IsRunning()) _updateNavMeshProcess = StartRoutine(RebuildNavMesh());
}

Routine GameScene::RebuildNavMesh() {
  // The surfaces are rebuilt one after another, and listeners hear of it once, after the last.
  for (NavMeshSurface* surface : navMeshSurfaces) co_await surface->Rebuild();
  navUpdateCallBack.Raise();
}

int GameScene::GetOfflineReward(int stage, int addlv, int rewardtimetype) {
  const UserData& user = *UserData::Instance();
  const auto level = user.OfflineRewardLevel().find(stage);
  if (level == user.OfflineRewardLevel().end()) return 0;

  const Table_OfflineReward_Data& row = user.GetOfflineRewardData(stage);
  // Level 0 already earns one step. With an IncreasePerLevel of 10, level 2 and an addlv of 0 this
  // is 10 * 3 + 100 = 130 percent.
  const BigInt levelPercent = row.IncreasePerLevel * (BigInt(level->second) + addlv + 1) + 100;
  const BigInt buffPercent = BigInt(user.GetBuff(E_BuffGroup::OfflineReward)) + 100;
  // Only whole minutes are paid: 659 seconds count as 10.
  const std::int64_t minutes = PaidSeconds(rewardtimetype) / 60;
  // Both percentages carry a factor of 100, hence the 10'000. Dividing last keeps the fractions
  // until the end: 130 * 150 * 20 money * 10 minutes / 10'000 = 390. A negative result becomes 0.
  return std::max(SaturateToInt(levelPercent * buffPercent * row.RewardMoney * minutes / 10'000),
                  0);
}

void GameScene::ShowFullLoading(float endValue, bool isInit) {
  // Shown first, so that the pause update meets the screen already up.
  fullLoadingObject->Show(endValue, isInit);
  PopupManager::Instance()->UpdateInGamePauseState();
}

void GameScene::KillFullLoading(std::function<void()> callBack) {
  fullLoadingObject->Finish(std::move(callBack));
}

// Read from the node rather than from a flag, so it also turns false when a parent of the screen
// is switched off.
bool GameScene::IsLoading() const { return fullLoadingObject->GetNode().IsActiveInHierarchy(); }

void GameScene::ShowSmallLoadingPopup() {
  popupSmallLoading->ShowPopup();
  isSmallLoading = true;
}

void GameScene::KillSmallLoadingPopup() {
  popupSmallLoading->ClosePopup();
  isSmallLoading = false;
}

}  // namespace qb
