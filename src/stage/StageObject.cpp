/*
 * Opens a shop from its prefab, the tables and the save. ReadFields gathers the parts; InitStage
 * then puts the facilities in table order, gives them their rows, and restores purchases and
 * decorations, all before its first wait. After that come the navigation mesh, the customers and
 * finally Open, which lifts the loading screen. The order matters, because levels find their
 * facilities through the sorted list, and restoring needs the groups in _unlockLevels that
 * SetStageData builds.
 */
#include "stage/StageObject.h"

#include <algorithm>

#include "characters/Player.h"
#include "core/GameConfig.h"
#include "core/SoundManager.h"
#include "engine/platform/Device.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "save/UserData.h"
#include "services/AdService.h"
#include "services/EventLog.h"
#include "stage/GameScene.h"
#include "stage/facilities/FacilityDecoration.h"
#include "stage/facilities/FacilityHR.h"
#include "stage/rooms/StageRoom.h"
#include "stage/triggers/MartDoor.h"
#include "tables/TableManager.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace qb {
namespace {

template <class T>
std::vector<Ref<T>> AllBelow(const Node& node, Inactive inactive) {
  const std::vector<T*> found = node.GetComponentsInChildren<T>(inactive);
  return {found.begin(), found.end()};
}

}  // namespace

QB_COMPONENT(StageObject);

void StageObject::ReadFields(Fields& fields) {
  fields.Require("playerOpenPoint", playerOpenPoint);
  fields.Require("playerStartPoint", playerStartPoint);
  fields.Require("staffStartPoint", staffStartPoint);
  fields.Require("npcSpawnPoint", npcSpawnPoint);
  fields.Require("martDootParent", martDootParent);
  fields.Read("martDoorCount", martDoorCount);
  fields.Read("sortingPlayerObject", sortingPlayerObject);
  fields.Read("backgroundTile", backgroundTile);
  fields.Read("tileSprite", tileSprite);
  fields.Read("leftGap", leftGap);
  fields.Read("rightGap", rightGap);
  fields.Read("topGap", topGap);
  fields.Read("bottomGap", bottomGap);
  fields.Read("rightDecoParent", rightDecoParent);
  fields.Read("expansionEffectTransform0", expansionEffectTransform0);

  facilitys = AllBelow<FacilityBase>(GetNode(), Inactive::Include);
  facilityDecoration = AllBelow<FacilityDecoration>(GetNode(), Inactive::Include);
  roomAreaList = AllBelow<StageRoom>(GetNode(), Inactive::Include);
  // Facilities and rooms are gathered even when inactive, but only active doors count.
  martDoors = AllBelow<MartDoor>(*martDootParent, Inactive::Skip);
  // At least one door is required, even if martDoorCount is 0.
  if (std::ssize(martDoors) < std::max(martDoorCount, 1)) fields.Fail("has too few doors");
}

Node* StageObject::PlayerStartPoint() const { return playerStartPoint; }

Node* StageObject::StaffStartPoint() const { return staffStartPoint; }

Node* StageObject::NpcSpawnPoint() const { return npcSpawnPoint; }

// Everything up to the first wait is done before the scene sets up the player's cat and the staff.
Routine StageObject::InitStage(int stageIndex, bool isNext) {
  ShowAppOpenAds();
  _stageBaseData = TableManager::Stage_Base().Find(stageIndex);
  _stageData = TableManager::Stage().GetStageData();
  // A purchase can change where there is room to walk, so each one asks for a new mesh.
  facilityAddCallback.Add(this, [](int) { GameScene::Instance()->UpdateNavMesh(); });
  SetUpFloor();
  SetFacilityList();
  SetStageData();
  LoadUserData();
  // At once, or the cat would step on whatever lies here where it stood in the last shop.
  SetPlayerStartPoint();
  co_await NextFrame{};

  GameScene::Instance()->UpdateNavMesh();
  stageLoadCallback.Raise();
  StartRoutine(_customers.AddCustomerProcess());
  SetHRFacility();
  co_await NextFrame{};

  Open(stageIndex, isNext);
}

void StageObject::ShowAppOpenAds() {
  UserData& user = *UserData::Instance();
  const int firstLogin = AnalyticsService::getRemoteValueInt("AD_AppOpen_OpenCount");
  // The count is raised after this check, so with a remote value of 3 the ad first shows when the
  // count already stands at 3. Owning the item that removes interstitials rules it out.
  if (user.userOtherData.LoginCount() >= firstLogin &&
      user.GetItem(GameConfig::RemoveInterstitialADIndex) <= 0) {
    AdService::Instance()->ShowAppOpenAds();
  }
  user.userOtherData.AddLoginCount();
}

void StageObject::SetUpFloor() {
  for (StageRoom* room : roomAreaList) room->AdjustRoomOrders(room->RoomOrder());
  AdjustObjectSortingLayer();
  SetSize();
}

void StageObject::SetFacilityList() {
  // Everything before next is settled. With rows matching 5, 2, 9 and facilities 9, 5, 2, the
  // first swap gives 5, 9, 2 and the second 5, 2, 9. Searching from next keeps a placed facility
  // from being taken again, and a row without a match leaves next where it is.
  auto next = facilitys.begin();
  for (const Table_Stage_Data& row : _stageData) {
    const auto match = std::find_if(next, facilitys.end(), [&](const FacilityBase* facility) {
      return facility->MatchNum() == row.MatchNum;
    });
    if (match != facilitys.end()) std::iter_swap(next++, match);
  }
}

void StageObject::SetStageData() {
  for (const Table_Stage_Data& row : _stageData) {
    if (row.ContentType == Table_Stage_Data::kUnattachedContent) continue;
    if (row.ContentType == Table_Stage_Data::kStaffContent) {
      // Several rows may name the same staff; the first makes the entry and the others leave it
      // alone.
      cachedStageStaffData.try_emplace(row.ValueId1, StageStaffData{.npcIndex = row.ValueId1});
    }
    if (FacilityBase* facility = GetFacilityByLevel(row.Level)) facility->stageData = row;
    // Rows 2 and 3 with an UnlockLevel of 1 give _unlockLevels[1] = {2, 3}. The level is listed
    // even if it has no facility.
    _unlockLevels[row.UnlockLevel].push_back(row.Level);
  }
}

void StageObject::LoadUserData() {
  const std::vector<int> bought = UserData::Instance()->UserStageData().GetPurchasedFacilitys();
  const auto isBought = [&](int level) { return std::ranges::count(bought, level) > 0; };
  for (const auto& [unlockLevel, levels] : _unlockLevels) {
    // The tutorial can sell a slot before the one that unlocks it.
    if (isBought(unlockLevel) || std::ranges::any_of(levels, isBought)) {
      RestoreGroup(levels, bought);
      continue;
    }
    for (const int level : levels) {
      FacilityBase* facility = GetFacilityByLevel(level);
      // Restoring an earlier group may already have bought this slot or put it on offer, and it
      // must not be closed again.
      if (!facility || facility->IsPurchased() || IsPurchasable(level)) continue;
      facility->SetPurchaseCondition(false, false, false, -1);
    }
  }
  RestoreDecorations();
}

void StageObject::RestoreGroup(const std::vector<int>& levels, const std::vector<int>& bought) {
  for (const int level : levels) {
    const Table_Stage_Data& row = RowOf(level);
    if (std::ranges::count(bought, level) > 0) {
      // Does not unlock here, because LoadUserData goes through every group and restores the
      // children of a bought level itself.
      SetPurchasedObject(level, false, true, -1);
    } else if (row.UnlockCost <= 0 && row.UnlockLevel == 0) {
      EventLog::LogGameEvent("m_open_slot", {{"slot", std::to_string(level)}});
      SetPurchasedObject(level, true, true, -1);
    } else {
      SetPurchasableObject(level);
    }
  }
}

void StageObject::SetHRFacility() const {
  for (auto* office : GetNode().GetComponentsInChildren<FacilityHR>()) office->InitTrigger();
}

void StageObject::LoadPurchaseDecoration(int focusdecoid, const std::function<void()>& cameracb) {
  if (focusdecoid < 2) return RestoreDecorations();

  // Joins the set before the loop, so the new decoration is handled along with those already
  // earned, and each is told which one is in focus.
  _purchasedDeco.insert(focusdecoid);
  for (FacilityDecoration* decoration : facilityDecoration) {
    if (!_purchasedDeco.contains(decoration->MatchIndex())) continue;
    decoration->SetPurchased(focusdecoid, cameracb);
  }
}

void StageObject::RestoreDecorations() {
  UserData& user = *UserData::Instance();
  _purchasedDeco.clear();
  for (const int line : TableManager::FacilityUpgrade().GetIndexGroup(user.currentStageIndex)) {
    // Replays the upgrades of each line: at level 2 the first two steps are taken and the third
    // ends the loop. A step with a RewardDecoId below 1 gives no decoration.
    int levelsLeft = user.UserStageData().CurrentFacilityLevel(line);
    for (const Table_FacilityUpgrade_Data& step : TableManager::FacilityUpgrade().FindGroup(line)) {
      if (levelsLeft-- <= 0) break;
      if (step.RewardDecoId >= 1) _purchasedDeco.insert(step.RewardDecoId);
    }
  }
  for (FacilityDecoration* decoration : facilityDecoration) decoration->ActiveBody(_purchasedDeco);
}

void StageObject::Open(int stageIndex, bool isNext) {
  GameScene& scene = *GameScene::Instance();
  SoundManager::Instance()->PlayBGM(_stageBaseData.StageBgm, true);
  // The rest of Open does not wait for this callback. The cat may have moved by the time it comes,
  // so it is put back at its start, and WhileAlive drops the call if the stage has gone.
  scene.KillFullLoading(WhileAlive(this, [this, isNext] {
    SetPlayerStartPoint();
    AdService::Instance()->RunInterstitialADProcess(isNext);
    PopupManager::Instance()->UpdateInGamePauseState();
  }));
  scene.player->canMove = true;

  if (!isNext) {
    // Worked out before SetRecentAccessTime below, and captured by value, since the popup may come
    // only after the network check. A player who comes from another stage is not offered it.
    const int income = GameScene::GetOfflineReward(stageIndex, 0, 0);
    StartRoutine(PopupManager::Instance()->CheckNetwork([income] {
      if (income > 0) PopupManager::Instance()->ShowOfflinePopup(income);
    }));
  }
  _buffs.InitBuffArea();
  UserData::Instance()->userTimeData.SetRecentAccessTime();
  UIManager::Instance()->OnStageLoadComplete();
  if (sortingPlayerObject) sortingPlayerObject->SetActive(false);
}

bool StageObject::IsConnectedToNetwork() {
  // Up to stage 1 the answer is true without asking the device, so the first stage can be played
  // offline.
  return UserData::Instance()->currentStageIndex <= 1 || Device::Instance()->HasNetwork();
}

// Returns at once when connected; otherwise it asks again every second for as long as it takes.
Routine StageObject::CheckNetworkConnection() {
  while (!IsConnectedToNetwork()) co_await Seconds{1};
}

}  // namespace qb
