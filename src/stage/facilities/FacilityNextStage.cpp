/*
 * Clears the purchase trigger's handlers before showing it again, so that stepping on it no longer
 * starts what they did, and places the next-stage bubble there.
 */
#include "stage/facilities/FacilityNextStage.h"

#include "engine/scene/ComponentRegistry.h"
#include "stage/triggers/ColliderTrigger.h"
#include "ui/bubbles/PurchaseBubble.h"

namespace qb {

QB_COMPONENT(FacilityNextStage);

void FacilityNextStage::PurchasedCB(bool /*isLoad*/) {
  if (!purchaseTrigger) return;
  purchaseTrigger->ClearHandlers();
  purchaseTrigger->GetNode().SetActive(true);

  purchaseBubble = TakeBubble();
  if (purchaseBubble) purchaseBubble->InitForNextStage(PurchaseTransform()->Position());
}

}  // namespace qb
