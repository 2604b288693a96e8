/*
 * Runs what a counter does while the player's cat stands on its spots. The product spot moves
 * goods from the cat's hands to the stacks, the cashier spot records that the cat works the till,
 * and the money spot belongs to the pile. Derived counters supply the kinds through InitStacks and
 * react through the virtual hooks. CanCalculate combines the cat's presence with hasStaff.
 */
#include "stage/facilities/FacilityTill.h"

#include <algorithm>

#include "characters/Player.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/products/ProductStacker.h"
#include "stage/triggers/ColliderTrigger.h"

namespace qb {

void FacilityTill::ReadFields(Fields& fields) {
  FacilityBase::ReadFields(fields);
  fields.Require("productsStacker", productsStacker);
  fields.Read("productTrigger", productTrigger);
  fields.Read("casierTrigger", casierTrigger);
  fields.Read("moneyTrigger", moneyTrigger);
  fields.Read("counterAni", counterAni);
  fields.Read("productThreshold", productThreshold);
}

std::vector<FacilityBase::NamedSpot> FacilityTill::WorkSpots() const {
  return {{"product", productTrigger}, {"cashier", casierTrigger}, {"money", moneyTrigger}};
}

void FacilityTill::InitStacks(const std::vector<int>& kinds) {
  // Stacks and kinds are paired by position, and whatever is left over in the longer list is
  // ignored.
  for (size_t i = 0; i < std::min(productsStacker.size(), kinds.size()); ++i) {
    productsStacker[i]->Init(kinds[i], nullptr, true);
    productsStacker[i]->maxProductCount = FacilityData().ProductStackDefault;
  }
  Money().InitCounterStack();
  processTime = FacilityData().ProductTimeDefault;
}

void FacilityTill::OnSpeedUpgrade(float value, float /*level*/) {
  processTime = UpgradedTime(value);
}

void FacilityTill::InitTrigger() {
  constexpr float kHandOverDelay = 0.1f;
  const auto handOver = [this] {
    // Nothing is handed over in the first 0.1 seconds on the spot, so merely crossing it costs the
    // cat nothing, nor while money is still popping.
    if (_productSpot.elapsed < kHandOverDelay || Money().IsPoping()) return;
    for (ProductStacker* stacker : productsStacker) TryPop(*stacker);
  };
  _productSpot.Attach(productTrigger, {.onStand = handOver});
  _cashierSpot.Attach(casierTrigger, {.onEnter = [this] { SetPlayerAtTill(true); },
                                      .onExit = [this] { SetPlayerAtTill(false); }});
  Money().AttachSpot(moneyTrigger, MoneyRule());
}

void FacilityTill::TryPop(ProductStacker& stacker) {
  if (kFrameTime < productThreshold) return;
  // The loop goes on after a success, so several hands can each deliver to the same stack in one
  // call, and the hooks run once for each delivery.
  for (ProductStacker* hand : ThePlayer().ProductStackers()) {
    if (!hand->TryPush(&stacker, true)) continue;
    OnProductHandedOver();
    GameScene::Instance()->currentStage->OpenedFacilityProduct(stacker.CurrentProductIndex);
  }
}

void FacilityTill::SetPlayerAtTill(bool isThere) {
  // The flag is set before the hook, so HasPlayer already answers true inside OnPlayerAtTill.
  _hasPlayer = isThere;
  PlayCounterAni(isThere);
  if (isThere) OnPlayerAtTill();
}

bool FacilityTill::CanCalculate() {
  const bool isWorked = hasStaff || _hasPlayer;
  // Stepping off the spot stops the animation even if a cashier works here; the next call of this
  // method starts it again.
  PlayCounterAni(isWorked);
  return isWorked;
}

void FacilityTill::PlayCounterAni(bool play) {
  if (counterAni) counterAni->SetBool("Fill", play);
}

}  // namespace qb
