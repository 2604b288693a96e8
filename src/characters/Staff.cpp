/*
 * Runs the working life of a hired cat. InitStaff wipes what an earlier life left and takes over
 * the table row; SetStageData then picks the work by the row's type. A stocker loops through
 * rounds of its supply plan until its stamina is gone and then naps, while a cashier or a packer
 * walks to a post and answers the events of its facility through _duty. New facilities reach it
 * through RefreshStaff, which resurveys the plan or looks again for a post. A timed hire runs
 * beside all this and can end the life through Kill.
 */
#include "characters/Staff.h"

#include "characters/CatBodyManager.h"
#include "core/PrefabManager.h"
#include "core/SoundManager.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "save/UserData.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/facilities/FacilityCounter.h"
#include "stage/facilities/FacilityPackageMaker.h"
#include "stage/facilities/FacilityTrashCan.h"
#include "stage/facilities/FacilityVehicleCounter.h"
#include "stage/products/ProductStacker.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

StageObject& Workplace() { return *GameScene::Instance()->currentStage; }

// Null when each till of that sort already has staff, or when none has been bought.
template <class Till>
FacilityTill* FirstUnstaffed() {
  for (Till* till : Workplace().GetPurchasedFacilitys<Till>(E_Facility::Counter)) {
    if (!till->hasStaff) return till;
  }
  return nullptr;
}

}  // namespace

QB_COMPONENT(Staff);
QB_COMPONENT(Staff_Guard);

void Staff::ReadFields(Fields& fields) {
  Carrier::ReadFields(fields);
  fields.Require("catBodyManager", catBodyManager);
  fields.Read("clockPoint", clockPoint);
}

// The order matters towards the end: both buff callbacks compute from _npcData, so the row is
// copied before they are registered. _inGameIndex goes back to the row's index here, which undoes
// the offset that SetHired adds.
void Staff::InitStaff(const Table_NPC_Data& npcTableData) {
  Init(nullptr);
  for (ProductStacker* hand : productStacker) hand->Init(kAnyKind, bodyAnimator);
  bodyTransform->SetLocalPosition(Vec2(0));
  _currentStaffProcess.Stop();
  _plan.Clear();
  _waitTime = TableManager::Config_Setting().AIReadyTime;
  _maxStamina = _currentStamina = static_cast<int>(Table_Config_Setting::Const_Staff_Stamina);
  _isSleep = false;
  _duty.reset();
  _isHired = false;
  _remainHireTime = 0;
  hireEndCallback = nullptr;

  _npcData = npcTableData;
  _inGameIndex = _npcData.Index;
  UserData& user = *UserData::Instance();
  user.AddBuffChangeCallback(E_BuffGroup::NpcSpeed, this, &Staff::OnSpeedBuff);
  user.AddBuffChangeCallback(E_BuffGroup::NpcStack, this, &Staff::OnStackBuff);
  catBodyManager->SetStaffUniform(user.currentStageIndex);
}

// Works from the row's speed and not from the current one, so successive buffs don't pile up: a
// speed of 5 with 20 percent gives 120 * 5 / 100 = 6.
void Staff::OnSpeedBuff(int percent) {
  currentMoveSpeed =
      (static_cast<float>(percent) + 100) * static_cast<float>(_npcData.NpcSpeed) / 100;
}

void Staff::OnStackBuff(int extra) {
  for (ProductStacker* hand : productStacker) hand->maxProductCount = _npcData.MaxStack + extra;
}

void Staff::SetStageData(Node& waitPoint, bool isLoad) {
  _staffWaitPoint = &waitPoint;
  Workplace().facilityAddCallback.AddUnique(this, &Staff::RefreshStaff);
  InitProcess(isLoad);
}

void Staff::InitProcess(bool isLoad) {
  switch (_npcData.Type) {
    case E_NPC::Normal: return InitStocker();
    case E_NPC::Cashier: return InitCashier(isLoad);
    case E_NPC::Maker: return InitMaker(isLoad);
    default: return;
  }
}

// With killByScene its entry in currentStaffs stays. The stage may be gone by then, hence the test
// before its callback is removed.
void Staff::Kill(bool killByScene) {
  if (!killByScene) std::erase(GameScene::Instance()->currentStaffs, this);
  if (StageObject* stage = GameScene::Instance()->currentStage)
    stage->facilityAddCallback.RemoveAll(this);
  AbandonRound();
  Chaser::Kill(false);
  PrefabManager::Instance()->KillPrefab(PrefabManager::KEY_Staff, &GetNode());
}

// The clock point is optional; without one the cat's own node serves.
Node& Staff::ClockPoint() const { return clockPoint ? *clockPoint : GetNode(); }

void Staff::InitStocker() {
  _plan.Survey(Workplace());
  _currentStaffProcess = StartRoutine(StaffProcess());
}

// The purchases that change a stocker's work have a value of 2 or more. Whoever has no work yet
// looks round after any, since staff can be hired for a facility that is only on offer.
void Staff::RefreshStaff(int contentstype) {
  if (_npcData.Type != E_NPC::Normal) {
    // Not a load any more, so the cat walks to the post instead of appearing there.
    if (!_duty) InitProcess(false);
  } else if (contentstype >= 2 || !_plan.HasKinds()) {
    // The running process isn't restarted; it meets the new plan as it goes on.
    _plan.Survey(Workplace());
  }
}

// After a nap it serves the same kind again.
Routine Staff::StaffProcess() {
  co_await Seconds{1};
  while (true) {
    co_await Seconds{1};
    co_await UntilReadyForRound();
    co_await Round();
    // Stamina is tested before it is used: from 3, three rounds bring it down to 0 and the nap
    // follows the fourth.
    if (_currentStamina <= 0) {
      co_await SleepProcess();
    } else {
      UseStamina();
      _plan.SetNextProductOrder();
    }
  }
}

// Empties the first hand into the nearest can, one item per AITrashTime, and waits until the cat
// is home. With an empty hand or no can it ends at once, and the cat stays where it is.
Routine Staff::TrashProcess() {
  ProductStacker& hand = *productStacker.front();
  const Ref<FacilityTrashCan> can = Workplace().GetNearestTrashCan(GetNode().Position2D());
  if (hand.TempProductCount() <= 0 || !can) co_return;

  const Node* point = can->StaffRallyPoint();
  SetDestination(point ? *point : can->GetNode(), can->StaffRallyPointDirection());
  co_await UntilStopped();
  while (Product* product = hand.Pop(kAnyKind, true)) {
    can->PushToTrashCan(product);
    co_await Seconds{TableManager::Config_Setting().AITrashTime};
  }
  can->IdleToTrashCan();
  WalkHome();
  co_await UntilStopped();
}

Routine Staff::SleepProcess() {
  if (productStacker.front()->CurrentProductCount() > 0) {
    co_await TrashProcess();
  } else {
    WalkHome();
  }
  co_await UntilStopped();

  _isSleep = true;
  SetAnimationTrigger("Sleep");
  // One point a second, so a nap from 0 lasts as many seconds as the maximum has points. Wake ends
  // it early by filling the stamina, which the loop notices within a second.
  while (_currentStamina < _maxStamina) {
    ++_currentStamina;
    co_await Seconds{1};
  }
  _isSleep = false;
  SetAnimationTrigger("Wake");
  SoundManager::Instance()->PlaySFX(SFXType::SFX_Wakeup_Cat, bodyTransform);
  co_await Seconds{0.5f};
}

void Staff::Wake() {
  Workplace().RemoveIssue(_inGameIndex);
  _currentStamina = _maxStamina;
}

// The counter sells from now on, before the cashier has got there.
void Staff::InitCashier(bool isLoad) {
  // Ordinary counters come before vehicle counters. If all are staffed, _duty stays empty and
  // RefreshStaff tries again after the next purchase.
  FacilityTill* till = FirstUnstaffed<FacilityCounter>();
  if (!till) till = FirstUnstaffed<FacilityVehicleCounter>();
  if (!till) return;

  till->hasStaff = true;
  _duty = {&till->cashierWorkStart, &till->cashierWorkEnd, "CashierWork", "CashierIdle"};
  TakePost(*till->ProductsStacker().front(), isLoad);
}

void Staff::InitMaker(bool isLoad) {
  const auto machines =
      Workplace().GetPurchasedFacilitys<FacilityPackageMaker>(E_Facility::Product);
  if (machines.empty()) return;

  // Unlike a cashier, a packer takes the first machine even if it has staff already, so several
  // can share one post.
  FacilityPackageMaker& machine = *machines.front();
  machine.hasStaff = true;
  _duty = {&machine.makerWorkStart, &machine.makerWorkEnd, "Making", "Stop"};
  TakePost(*machine.OutputStacker(), isLoad);
}

void Staff::TakePost(const ProductStacker& post, bool isLoad) {
  if (const Node* point = post.StaffRallyPoint(); point && isLoad) {
    _navMeshAgent->SetEnabled(false);
    SetPosition(point->Position2D());
  }
  // Set before the walk begins, so that an arrival during WalkTo is heard too.
  destinationReachedEvent.Set(this, WhileAlive(&post, [this] { OnPostReached(); }));
  WalkTo(post);
}

// Of two cats at one post, only the first to arrive is shown working.
void Staff::OnPostReached() {
  // Cleared first, or the end of a later walk would count as reaching the post again. _duty must
  // be set by now, as both callers of TakePost see to.
  destinationReachedEvent.Clear();
  TurnCat(GetNode(), false);
  ShowIdle();
  if (!_duty->workStart->IsEmpty()) return;
  _duty->workStart->Add(this, &Staff::ShowWorking);
  _duty->workEnd->Add(this, &Staff::ShowIdle);
}

void Staff::ShowWorking() {
  if (_duty) SetAnimationTrigger(_duty->workTrigger);
}

void Staff::ShowIdle() {
  if (_duty) SetAnimationTrigger(_duty->idleTrigger);
}

void Staff::SetHired(bool isSuper, std::int64_t duration, std::function<void()> onHireEnd,
                     const std::function<void(float)>& durationCallback) {
  // Each sort of hire has its own issue on the stage.
  _inGameIndex += isSuper ? 10 : 20;
  // The current stamina is left alone, so the gain comes with the first nap: a cat with 10 naps
  // after its usual stretch, and then fills up to 20.
  if (isSuper) {
    _maxStamina *= 2;
    return;
  }

  _currentTimeProcess.Stop();
  // A hire for ever has no timer, and IsHired is false for it.
  _isHired = duration != -1;
  _remainHireTime = _isHired ? static_cast<float>(duration) : 0;
  if (!_isHired) return;

  if (durationCallback) durationCallback(_remainHireTime);
  if (onHireEnd) hireEndCallback = std::move(onHireEnd);
  _currentTimeProcess = StartRoutine(hireTimeProcess());
}

Routine Staff::hireTimeProcess() {
  while (_remainHireTime > 0) {
    _remainHireTime -= kTick;
    co_await Seconds{kTick};
  }
  // A cat that is awake when the time runs out simply stays; nothing checks again later.
  if (!_isSleep) co_return;

  Wake();
  // Stopped before the walk home, or the work loop would wake up and send the cat on another
  // round.
  _currentStaffProcess.Stop();
  StartRoutine(hireEndProcess());
}

Routine Staff::hireEndProcess() {
  WalkHome();
  co_await UntilStopped();
  // Called before Kill, while the cat still exists.
  if (hireEndCallback) hireEndCallback();
  Kill(false);
}

}  // namespace qb
