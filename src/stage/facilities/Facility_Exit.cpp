/*
 * Opens the main gate in exchange for time spent on its spot, then hands out the start money. Both
 * steps are stored in UserData, and InitTrigger picks up from there after a reload. TryOpenDoor
 * counts down to OnOpenDoorSuccess, whose popup leads to ShowPlayerStartMoney; the first bill
 * picked up then closes the barrier again. _isOpened has to be settled before the money spot is
 * set up, since that reads it.
 */
#include "stage/facilities/Facility_Exit.h"

#include "core/EffectManager.h"
#include "core/HapticManager.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "save/UserData.h"
#include "stage/products/ProductStacker.h"
#include "stage/triggers/ColliderTrigger.h"
#include "tables/TableManager.h"
#include "ui/bubbles/PurchaseBubble.h"
#include "ui/popups/PopupManager.h"

namespace qb {

QB_COMPONENT(Facility_Exit);

void Facility_Exit::ReadFields(Fields& fields) {
  FacilityBase::ReadFields(fields);
  // Here the trigger is not optional, because opening and closing the spot use it without a check.
  if (!purchaseTrigger) fields.Fail("needs the attribute purchaseTrigger");
  fields.Require("playerBlockCollider", playerBlockCollider);
  fields.Read("exitAnimator", exitAnimator);
  fields.Read("moneyTrigger", moneyTrigger);
}

void Facility_Exit::OnDisable() {
  FacilityBase::OnDisable();
  ReturnBubble(_unlockBubble);
}

std::vector<FacilityBase::NamedSpot> Facility_Exit::WorkSpots() const {
  return {{"money", moneyTrigger}};
}

bool Facility_Exit::GetIstutorialActive(E_TutorialType tutorialType) const {
  // The game may have been left between the last bill and the end of the step.
  if (tutorialType == E_TutorialType::Get_Money) {
    // The step counts as active while bills lie there, and also once a bill has been stored as
    // taken, so that it can still be cleared after a reload.
    return Money().HasBills() || UserData::Instance()->GetFirstOpenData().IsGetMoney;
  }
  return FacilityBase::GetIstutorialActive(tutorialType);
}

void Facility_Exit::InitTrigger() {
  const UserData::StageFirstOpenData stored = UserData::Instance()->GetFirstOpenData();
  _isOpened = stored.IsOpenFrontDoor;
  SetOpenDoorTrigger(_isOpened);
  SetGetMoneyTrigger(stored.IsGetMoney);
  // The barrier is down only between the two steps: it blocks while the gate is shut, and again
  // once the money has been touched.
  SetPassable(_isOpened && !stored.IsGetMoney);
}

void Facility_Exit::SetOpenDoorTrigger(bool isOpened) {
  if (isOpened) return SetOpenDoor();

  purchaseTrigger->GetNode().SetActive(true);
  _openingSpot.Attach(purchaseTrigger,
                      {.onStand = [this] { TryOpenDoor(); }, .onExit = [this] { OpenDoorExit(); }});
  // The setting is cut to a whole number of calls to TryOpenDoor: a value of 60 needs 60 of them.
  // It is set only here, so stepping off the spot keeps the progress made so far.
  _remainOpenCost = static_cast<int>(TableManager::Config_Setting().ExitUISpeed);

  _unlockBubble = TakeBubble();
  // The bubble only shows progress; the gate opens without one, too.
  if (!_unlockBubble) return;
  _unlockBubble->InitForUnlock(PurchaseTransform()->Position(), Vec2(1));
  _unlockBubble->SetGuageMaxCost(_remainOpenCost);
  _unlockBubble->SetGuageRemainCost(_remainOpenCost);
  _unlockBubble->SetGuageFillStyle(FillMethod::Horizontal, 1);
}

void Facility_Exit::TryOpenDoor() {
  // The spot may report the player once more after the gate has opened.
  if (_isOpened) return;
  // Sound and vibration start with the first call of each visit, not with every one.
  if (!std::exchange(_isOpeningStarted, true)) {
    SoundManager::Instance()->PlayLoopSFX(SFXType::SFX_Purchase_Facility);
    if (!HapticManager::Instance()->IsRepeating()) HapticManager::Instance()->Vibrate_Count();
  }
  --_remainOpenCost;
  if (_unlockBubble) _unlockBubble->SetGuageRemainCost(_remainOpenCost);
  if (_remainOpenCost <= 0) OnOpenDoorSuccess();
}

void Facility_Exit::OpenDoorExit() {
  // Both leaving the spot and success end up here, and the flag lets only the first of them stop
  // the effects.
  if (!std::exchange(_isOpeningStarted, false)) return;
  SoundManager::Instance()->StopSFX(SFXType::SFX_Purchase_Facility);
  Money().StopGetMoneyEffect();
}

void Facility_Exit::OnOpenDoorSuccess() {
  _isOpened = true;
  // The opening is stored before the popup shows. If the game is left before the popup pays,
  // SetGetMoneyTrigger lays out the money at the next start.
  UserData::Instance()->OnOpenFrontDoor();
  PopupManager::Instance()->ShowStageOpenPopup(
      WhileAlive(this, [this] { ShowPlayerStartMoney(); }));
  SetPassable(true);
  SetOpenDoor();
  OpenDoorExit();
  for (const SFXType cheer :
       {SFXType::SFX_Unlock_MainGate_Success, SFXType::SFX_Unlock_MainGate_Meow,
        SFXType::SFX_Unlock_MainGate_Clap}) {
    SoundManager::Instance()->PlaySFX(cheer);
  }
}

// Also runs at load for a gate that was opened earlier, which brings it straight to its open
// state.
void Facility_Exit::SetOpenDoor() {
  purchaseTrigger->GetNode().SetActive(false);
  ReturnBubble(_unlockBubble);
  if (exitAnimator) exitAnimator->SetTrigger("Open");
}

// The spot works for as long as the stage lasts, since the player may leave some bills lying.
void Facility_Exit::SetGetMoneyTrigger(bool isGetMoneyComplete) {
  // Makes up for start money that was never taken. The test for bills keeps it from being laid out
  // twice.
  if (_isOpened && !isGetMoneyComplete && !Money().HasBills()) ShowPlayerStartMoney();
  Money().AttachSpot(moneyTrigger, {.restartsRampOnEachVisit = false,
                                    .onBill = [this] { OnBillPickedUp(); },
                                    .onEmpty = OnSpotEmpty});
}

void Facility_Exit::ShowPlayerStartMoney() {
  const Table_Config_Setting& settings = TableManager::Config_Setting();
  const int stage = stageData.StageIndex;
  // A stage outside the list gets nothing: with 3 entries, stages 0 to 2 are paid and stage 3 gets
  // 0.
  const bool isListed = stage >= 0 && stage < std::ssize(settings.PlayerMoney);
  PushMoney(isListed ? settings.PlayerMoney[stage] : 0, false);
  Money().StartLaying(settings.MoneyStackSpeedCar);
}

// Runs for each bill, though only the first changes the barrier; later ones set it to the same
// state.
void Facility_Exit::OnBillPickedUp() {
  EffectManager::Instance()->EarnGoodsEffect(GoodsType::Money, 1, Money().Stacker()->GetNode());
  UserData::Instance()->OnGetMoney();
  SetGetMoneyComplete();
}

// The spot is empty before the gate has paid, too.
void Facility_Exit::OnSpotEmpty() {
  if (UserData::Instance()->GetFirstOpenData().IsGetMoney) ClearTutorial(E_TutorialType::Get_Money);
}

// A collider that is a trigger stops nobody, so this opens the barrier without removing it.
void Facility_Exit::SetPassable(bool isPassable) { playerBlockCollider->isTrigger = isPassable; }

}  // namespace qb
