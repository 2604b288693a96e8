/*
 * Carries a facility through its states and takes the player's payments for it.
 * SetPurchaseCondition switches what is visible, sets the facility up the first time it is shown,
 * and then goes on to OnOffered or OnBought. While the cat stands on the purchase spot, PayStep
 * passes the payment to the player, and the result comes back from outside through
 * SetPurchaseCondition or, for an upgrade, through OnUpgradeSuccess. _blockTrigger holds back
 * payment between a success and the cat's leaving. Money from sales goes separately into _money.
 */
#include "stage/facilities/FacilityBase.h"

#include <cmath>

#include "characters/Player.h"
#include "core/CameraManager.h"
#include "core/Positioner.h"
#include "core/PrefabManager.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "save/UserData.h"
#include "services/EventLog.h"
#include "stage/GameScene.h"
#include "stage/products/Product.h"
#include "stage/triggers/ColliderTrigger.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/bubbles/PurchaseBubble.h"
#include "ui/hud/UIManager.h"

namespace qb {
namespace {

void FocusCameraOn(Node* target) {
  CameraManager::Instance()->AddCameraEvent(
      {.Destination = target, .ZoomSize = TableManager::Config_Setting().FacilityCameraZoomIn});
}

}  // namespace

QB_COMPONENT(FacilityExpansion);
QB_COMPONENT(FacilityStaff);

void FacilityBase::ReadFields(Fields& fields) {
  fields.Require("facilityIndex", facilityIndex);
  fields.Require("bodyObject", bodyObject);
  fields.Read("purchaseTrigger", purchaseTrigger);
  fields.Read("vfxPoint", vfxPoint);
  fields.Read("processAnimator", processAnimator);
  fields.Read("defaultWalkable", defaultWalkable);
  fields.Read("isUpgradeAble", isUpgradeAble);
  _money.ReadFields(fields);
}

void FacilityBase::OnDisable() {
  // The bubble is taken from the pool onto a UI layer, so hiding this node alone would not give it
  // back.
  ReturnBubble(purchaseBubble);
  _money.Abandon();
}

// The flags give three states: neither is hidden, isPurchasable alone is on offer, and both
// together are bought.
void FacilityBase::SetPurchaseCondition(bool isPurchasable, bool isPurchased, bool isLoad,
                                        int unlocklevel) {
  this->isPurchased = isPurchased;
  GetNode().SetActive(isPurchasable);
  // A free slot shows no spot even while it is on offer.
  if (purchaseTrigger)
    purchaseTrigger->GetNode().SetActive(!isPurchased && stageData.UnlockCost > 0);
  bodyObject->SetActive(isPurchased);

  // Must come before OnBought, whose hooks may rely on the stacks and spots that are set up here.
  if (isPurchasable) InitFacility();
  // Only a bought facility can block the way, and then only if defaultWalkable is off. A hidden
  // one or one on offer leaves the floor open.
  SetWalkable(!isPurchasable || !isPurchased || defaultWalkable);
  if (isPurchased) {
    OnBought(isLoad, unlocklevel);
  } else if (isPurchasable) {
    OnOffered(isLoad);
  }
}

// The stored bills come back before the spots are set up, since the gate may add to them there.
void FacilityBase::InitFacility() {
  // Without a player _isInit stays false, so the next call that shows the facility tries again.
  // Once it is set, the set-up and the buff callback below are not repeated.
  if (_isInit || !GameScene::Instance()->player) return;

  InitStacker();
  _money.CheckRemainStackMoney();
  InitTrigger();
  InitProcess();
  SetPurchaseTrigger();
  ReapplyUpgrades();
  _blockTrigger = false;
  _isInit = true;
  UserData::Instance()->AddBuffChangeCallback(E_BuffGroup::PlayerPrice, this,
                                              [this](int percent) { _salebuff = percent; });
}

void FacilityBase::ReapplyUpgrades() const {
  UserData& user = *UserData::Instance();
  for (const auto& [line, rows] :
       TableManager::FacilityUpgrade().FindFacilityIndex(FacilityTableIndex())) {
    // What is stored is a level for each upgrade line, so the effects have to be put back from the
    // rows at that level.
    user.AddFacilityBuff(rows, user.UserStageData().CurrentFacilityLevel(line), true);
  }
}

// The tutorial moves the camera to its own target.
void FacilityBase::OnOffered(bool isLoad) {
  if (isLoad || !purchaseTrigger || stageData.UnlockCost <= 0) return;
  const int step = TutorialManager::Instance()->CurrentTutorial();
  if (TableManager::Tutorial().Find(step).Level != stageData.Level) ShowPurchaseCameraFocus();
}

void FacilityBase::OnBought(bool isLoad, int unlocklevel) {
  ReturnBubble(purchaseBubble);
  // A free slot bought along with its group arrives with isLoad set and its own level as
  // unlocklevel. It still gets the camera, which other slots do not get on a load.
  const bool isFreeGift = stageData.UnlockCost == 0 && stageData.Level == unlocklevel;
  if (!isLoad || isFreeGift) FocusCameraOn(&GetNode());
  // The cat that has just paid is still on the spot; without this it would go on paying at once.
  if (!isLoad) _blockTrigger = true;

  PurchasedCB(isLoad);
  OnPurchaseSuccess();
  if (!isLoad && stageData.Index >= 1) {
    EventLog::LogGameEvent("m_open_slot", {{"slot", std::to_string(StageLevel())}});
  }
}

void FacilityBase::OnUpgradeSuccess(int /*level*/) {
  // The block ends when the cat leaves, and the cleared time makes it wait again before the next
  // payment.
  _purchaseSpot.elapsed = 0;
  _blockTrigger = true;
}

void FacilityBase::SetPurchaseTrigger() {
  const auto onExit = [this] {
    ThePlayer().PurchaseExit();
    // Leaving lifts the block whatever set it, be it a purchase, an upgrade or opendPositionEvent.
    _blockTrigger = false;
  };
  _purchaseSpot.Attach(purchaseTrigger, {.onStand = [this] { PayStep(); }, .onExit = onExit});
}

void FacilityBase::PayStep() {
  if (_blockTrigger) return;
  // A cat that merely crosses the spot pays nothing.
  if (_purchaseSpot.elapsed < Table_Config_Setting::Time_Facility_Purchase_Pretime) return;

  const auto onStep = [this](bool isPaid) {
    if (isPaid) MoneyPush(purchaseTrigger->GetNode(), ThePlayer().GetNode());
  };
  // With isUpgradeAble the same spot pays for upgrades and not for the purchase.
  if (!isUpgradeAble) return ThePlayer().TryPurchase(*this, onStep);

  ThePlayer().TryUpgrade(*this, onStep, [this](const auto& /*rows*/, int level) {
    purchaseTrigger->GetNode().SetActive(false);
    OnUpgradeSuccess(level);
  });
}

// A bill that is only for show.
void FacilityBase::MoneyPush(const Node& endtarget, Node& starttarget) {
  constexpr float kEndScale = 1.2f;
  const Table_Config_Setting& settings = TableManager::Config_Setting();
  Product& bill = Product::SpawnBill(0, starttarget);
  Tween::Scale(bill.GetNode(), kEndScale, settings.ProductScaleTime);
  Tween::Move(bill.GetNode(), endtarget.Position2D(), settings.MoneyStackSpeed)
      .OnComplete(&bill, [&bill] { bill.Kill(); });
}

void FacilityBase::SetWalkable(bool isWalkable) {
  if (auto* modifier = GetNode().GetComponent<NavMeshModifier>()) modifier->isWalkable = isWalkable;
}

void FacilityBase::ShowPurchaseCameraFocus() { FocusCameraOn(PurchaseTransform()); }

void FacilityBase::opendPositionEvent() {
  auto* positioner = GetNode().GetComponent<Positioner_Base>();
  if (!positioner) return;
  _blockTrigger = true;
  positioner->AdjustPosition(0);
}

void FacilityBase::ShowPurchaseBubble() {
  // A facility has one bubble at a time, so a repeated call keeps the one it has. Without a spot
  // there is nothing to show it over.
  if (purchaseBubble || !purchaseTrigger) return;
  purchaseBubble = TakeBubble();
  if (purchaseBubble) purchaseBubble->Init(*this);
}

void FacilityBase::SetPurchaseBubble(const BigInt& remainCost) {
  if (purchaseBubble) purchaseBubble->SetGuageRemainCost(remainCost);
}

void FacilityBase::SetPurchaseBubble(const BigInt& remainCost, const BigInt& maxCost) {
  if (purchaseBubble) purchaseBubble->SetGuageMaxCost(maxCost);
  SetPurchaseBubble(remainCost);
}

void FacilityBase::PushMoney(const BigInt& price, bool checkbuff) {
  // The buff is a percentage on top: 200 with a buff of 50 gives 200 * 150 / 100 = 300.
  // Multiplying first means that only the final result is cut, so 3 becomes 4.
  _money.Queue(checkbuff ? BigInt(price * (BigInt(100) + _salebuff) / 100) : price);
}

const Table_Facility_Data& FacilityBase::FacilityData() const {
  return TableManager::Facility().Find(stageData.FacilityIndex);
}

float FacilityBase::UpgradedTime(float value) const {
  // An upgrade shortens the time: a default of 10 with a value of 2.7 gives 8.
  return FacilityData().ProductTimeDefault - std::trunc(value);
}

int FacilityBase::UpgradedCapacity(float value) const {
  // Here the value adds: a default of 5 with 2.7 gives 7.
  return FacilityData().ProductStackDefault + static_cast<int>(value);
}

Node* FacilityBase::BodyTransform() const { return bodyObject; }

ColliderTrigger* FacilityBase::PurchaseTrigger() const { return purchaseTrigger; }

Node* FacilityBase::PurchaseTransform() const {
  return purchaseTrigger ? &purchaseTrigger->GetNode() : nullptr;
}

Node& FacilityBase::VFXPoint() const { return vfxPoint ? *vfxPoint : GetNode(); }

std::vector<FacilityBase::NamedSpot> FacilityBase::Spots() const {
  std::vector<NamedSpot> spots = WorkSpots();
  // The purchase spot always goes first, even when it is null, and the next line then drops every
  // spot without a trigger. Callers therefore need no null check.
  spots.insert(spots.begin(), {"purchase", purchaseTrigger});
  std::erase_if(spots, [](const NamedSpot& spot) { return !spot.trigger; });
  return spots;
}

// Needs a player in the scene. InitFacility sets up no spot without one, so the spot's callbacks
// can rely on this.
Player& FacilityBase::ThePlayer() { return *GameScene::Instance()->player; }

void FacilityBase::ClearTutorial(E_TutorialType type, int targetLevel) {
  TutorialManager::Instance()->ClearTutorial(type, targetLevel);
}

PurchaseBubble* FacilityBase::TakeBubble() {
  return PrefabManager::Instance()->GetPrefab<PurchaseBubble>(
      PrefabManager::KEY_PurchaseBubble, UIManager::Instance()->InGameUITr_Tile());
}

void FacilityBase::ReturnBubble(Ref<PurchaseBubble>& bubble) {
  // The reference is cleared before Kill runs, so a second call, even one made from within Kill,
  // finds nothing to return.
  if (bubble) std::exchange(bubble, nullptr)->Kill();
}

}  // namespace qb
