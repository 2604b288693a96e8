/*
 * Takes a stage's slots from hidden to on offer to bought. SetPurchasedObject clears the remaining
 * cost, switches the facility, registers it and then offers or buys the slots that hang on it, so
 * one purchase can run on through a chain of free slots. _purchasableLevels keeps the levels on
 * offer and _purchasedLevels the bought facilities by type. isLoad marks purchases that the player
 * did not just make, which skip the sound, the smoke and facilityAddCallback.
 */
#include <algorithm>

#include "core/EffectManager.h"
#include "core/SoundManager.h"
#include "save/UserData.h"
#include "services/EventLog.h"
#include "stage/StageObject.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/UIManager.h"

namespace qb {
namespace {

// Asks the user data and not the facility, so a slot counts as bought even while its facility
// still has to be switched.
bool IsStoredAsBought(int level) {
  return std::ranges::count(UserData::Instance()->UserStageData().GetPurchasedFacilitys(), level) >
         0;
}

}  // namespace

// Levels count from 1 and rows from 0, so level 3 reads row 2. The level must have a row.
const Table_Stage_Data& StageObject::RowOf(int level) const { return _stageData.at(level - 1); }

FacilityBase* StageObject::GetFacilityByLevel(int level) const {
  return level >= 1 && level <= std::ssize(facilitys) ? facilitys[level - 1].Get() : nullptr;
}

bool StageObject::IsPurchasable(int level) const {
  return std::ranges::count(_purchasableLevels, level) > 0;
}

// New offers are appended, so the front is the one that has waited longest. With 4 and 6 on offer
// this gives 4, and 6 once 4 is bought.
int StageObject::GetLatetsUnlockLevel() const {
  return _purchasableLevels.empty() ? 1 : _purchasableLevels.front();
}

void StageObject::SetPurchasedObject(int level, bool isUnlock, bool isLoad, int unlocklevel) {
  UserData::Instance()->UserStageData().SetFacilityRemainCost(level, 0);
  FacilityBase* facility = GetFacilityByLevel(level);
  UIManager::Instance()->ShowProgressStage(!isLoad, facility ? &facility->GetNode() : nullptr,
                                           isLoad);
  // A second call for a bought slot must not add it to _purchasedLevels again; its children are
  // still gone through below.
  if (facility && !facility->IsPurchased()) {
    facility->SetPurchaseCondition(true, true, isLoad, unlocklevel);
    Register(*facility, isLoad);
  }
  if (facility) facility->opendPositionEvent();
  if (!isUnlock) return;

  UnlockChildren(level, isLoad);
  if (unlocklevel > 0) BuyLinked(level, unlocklevel);
  UIManager::Instance()->OnStageLoadComplete();
}

// A slot that comes along in this way brings what it unlocks too, if that is more than one slot.
void StageObject::BuyLinked(int level, int unlocklevel) {
  const std::vector<int>* group = _unlockLevels.Find(unlocklevel);
  // A group of one brings nothing along. If slot 5 unlocks 6 and 7 and 6 is being bought with
  // unlocklevel 5, then 7 is bought as well.
  if (!group || group->size() < 2) return;
  for (const int linked : *group) {
    // The linked slot is its own unlocklevel, which carries the chain on to its group and lets
    // FacilityBase show a free one with the camera although isLoad is true.
    if (linked != level) SetPurchasedObject(linked, true, true, linked);
  }
}

void StageObject::Register(FacilityBase& facility, bool isLoad) {
  std::erase(_purchasableLevels, facility.StageLevel());
  _purchasedLevels[facility.FacilityType()].emplace_back(&facility);

  const auto slot = cachedStageStaffData.find(facility.stageData.ValueId1);
  if (facility.FacilityType() == E_Facility::UpgradeNpc && slot != cachedStageStaffData.end()) {
    slot->second.isEnable = true;
    preparedStaffAddCallback.Raise(slot->second);
  }
  // Staff are enabled on a load too, so that step stands above this return.
  if (isLoad) return;
  facilityAddCallback.Raise(facility.stageData.ValueId1);
  RunPurchasedEffect(&facility);
}

// The tutorial puts its own targets on offer when it gets to them.
void StageObject::UnlockChildren(int level, bool isLoad) {
  const std::vector<int>* children = _unlockLevels.Find(level);
  if (!children) return;

  for (const int child : *children) {
    if (IsStoredAsBought(child)) continue;
    if (RowOf(child).ContentType == Table_Stage_Data::kFreeContent) {
      // With -1 there is no linked group to buy and no camera move.
      SetPurchasedObject(child, true, true, -1);
    } else if (!TutorialManager::Instance()->IsFacilityTutoTarget(child)) {
      SetPurchasableObject(child);
      // The new slot can change GetLatetsUnlockLevel, on which some buff offers depend.
      if (!isLoad) _buffs.ShowAll();
    }
  }
}

void StageObject::SetPurchasableObject(int level) {
  FacilityBase* facility = GetFacilityByLevel(level);
  if (!facility) return;

  facility->SetPurchaseCondition(true, false, false, -1);
  // A slot without a cost is shown, but gets no bubble and never enters the list here. The check
  // keeps a repeated call from listing a level twice.
  if (facility->stageData.UnlockCost > 0) {
    facility->ShowPurchaseBubble();
    if (!IsPurchasable(level)) _purchasableLevels.push_back(level);
  }
  if (UserData::Instance()->GetFirstOpenData().IsGetMoney) ShowNextFacilityGuide();
}

void StageObject::SetPurchasableObjectByTutorial(const Table_Tutorial_Data& tutoData) {
  if (!IsStoredAsBought(tutoData.Level)) SetPurchasableObject(tutoData.Level);
}

bool StageObject::CheckFacilityOpen(int facilityid) const {
  for (const FacilityBase* facility : facilitys) {
    if (facility->FacilityTableIndex() == facilityid) return facility->GetNode().IsActiveSelf();
  }
  return false;
}

void StageObject::CheckProgressLog() {
  UserData& user = *UserData::Instance();
  const int stage = user.currentStageIndex;
  if (stage < 1) return;

  const int points = user.UserStageData().GetFacilityPoint(stage);
  // Runs from the highest down and stops at the first one reached: 55 points log 50, and fewer
  // than 10 log nothing.
  for (const int milestone : {100, 70, 50, 30, 20, 10}) {
    if (points < milestone) continue;
    return EventLog::LogGameEvent(
        "m_process_franchise",
        {{"process", std::to_string(milestone)}, {"idx", std::to_string(stage)}}, true);
  }
}

void StageObject::OpenedFacilityProduct(int productIndex) const {
  preparedProductAddCallback.Raise(productIndex);
}

void StageObject::RunPurchasedEffect(const FacilityBase* facility) {
  if (!facility) return;
  SoundManager::Instance()->PlaySFX(SFXType::SFX_Upgrade_Facility);
  EffectManager::Instance()->ShowVFX(VFX_Type::VFX_Smoke_02, facility->VFXPoint().Position2D());
}

}  // namespace qb
