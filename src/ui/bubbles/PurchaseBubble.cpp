/*
 * Shows a bubble on the floor in one of three looks: a price with a gauge that fills as it is
 * paid, a lock, or nothing inside. Each Init goes through Reset, which wipes what the last use
 * left behind, since bubbles come from a pool. For a facility the price comes from its table row
 * and the amount still owed from the save. Payments then arrive through SetGuageRemainCost.
 */
#include "ui/bubbles/PurchaseBubble.h"

#include "core/GameUtil.h"
#include "core/PrefabManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "stage/facilities/FacilityBase.h"
#include "stage/triggers/ColliderTrigger.h"
#include "ui/Icons.h"

namespace qb {
namespace {

constexpr float kPurchaseGaugeSeconds = 0.21f;

}  // namespace

QB_COMPONENT(PurchaseBubble);

void PurchaseBubble::ReadFields(Fields& fields) {
  fields.Require("guageFill", guageFill);
  fields.Require("costIcon", costIcon);
  fields.Require("costText", costText);
  fields.Require("singleIcon", singleIcon);
  // Taken before any Init can resize the node, so that Reset can go back to it.
  _templateSize = GetNode().SizeDelta();
}

void PurchaseBubble::Init(FacilityBase& facility) {
  facility.purchaseBubble = this;
  const ColliderTrigger& spot = *facility.PurchaseTrigger();
  Reset(Look::Cost, spot.GetNode().Position2D(), Vec2(1));
  // Must follow Reset, which puts the template's size back. A trigger without a box leaves that
  // size in place.
  if (const auto* box = spot.GetNode().GetComponent<BoxCollider>()) SetPurchaseBubbleSize(*box);

  const Table_Stage_Data& row = facility.stageData;
  const BigInt remaining = UserData::Instance()->UserStageData().GetFacilityRemainCost(row.Level);
  // The maximum goes first, because the gauge is worked out from it in the next call.
  SetGuageMaxCost(row.UnlockCost);
  // A remaining cost of 0 is read as nothing paid yet: the full price is shown and the gauge stays
  // empty.
  SetGuageRemainCost(remaining > 0 ? remaining : row.UnlockCost);
}

void PurchaseBubble::InitForNextStage(Vec2 position) { Reset(Look::Empty, position, Vec2(1)); }

void PurchaseBubble::InitForUnlock(Vec2 position, Vec2 localScale) {
  Reset(Look::Locked, position, localScale);
}

void PurchaseBubble::Reset(Look look, Vec2 position, Vec2 scale) {
  // A tween left running would go on filling the gauge after it is set to 0.
  Tween::KillAll(*guageFill);
  guageFill->fillAmount = 0;
  SetGuageFillStyle(FillMethod::Vertical, 0);

  costIcon->GetNode().SetActive(look == Look::Cost);
  costText->GetNode().SetActive(look == Look::Cost);
  singleIcon->GetNode().SetActive(look == Look::Locked);
  if (look == Look::Locked) {
    singleIcon->sprite = LoadIcon("UI_Icon_LockArea");
  }

  Node& node = GetNode();
  node.SetSizeDelta(_templateSize);
  node.SetLocalScale(scale);
  node.SetPosition(position);
  node.SetActive(true);
}

void PurchaseBubble::Kill() {
  // Stops the gauge before the bubble goes back to the pool, where another owner may pick it up.
  Tween::KillAll(*guageFill);
  PrefabManager::Instance()->KillPrefab(PrefabManager::KEY_PurchaseBubble, &GetNode());
}

void PurchaseBubble::SetPurchaseBubbleSize(const BoxCollider& bounds) {
  // The collider is measured in world units and the node in pixels.
  GetNode().SetSizeDelta(bounds.Size() * kPixelsPerUnit);
}

void PurchaseBubble::SetGuageRemainCost(const BigInt& remainCost) {
  costText->SetText(GameUtil::ConvertNumberToShort(remainCost));
  // The text is already set, but a price of 0 gives no share to show and would divide by zero.
  if (_maxCost <= 0) return;

  // Multiplying by 100 before the whole-number division keeps the share from dropping to 0: with
  // 100 of 300 remaining, 200 * 100 / 300 gives 66, and the gauge goes to 0.66.
  const auto percent = static_cast<float>(SaturateToInt((_maxCost - remainCost) * 100 / _maxCost));
  // Payments can come faster than the gauge moves. Ending the running tween first keeps two of
  // them from driving the same fill.
  Tween::CompleteAll(*guageFill);
  Tween::To(*guageFill, guageFill->fillAmount, percent / 100, kPurchaseGaugeSeconds);
}

void PurchaseBubble::SetGuageFillStyle(FillMethod fillMethod, int fillOrigin) {
  guageFill->fillMethod = fillMethod;
  guageFill->fillOrigin = fillOrigin;
}

}  // namespace qb
