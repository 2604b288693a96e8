/*
 * Fills in the hooks of FacilityProducer, which runs the growing loop and lays the products, with
 * the sound, the Grow and Idle animations and the handover to the player.
 */
#include "stage/facilities/FacilityFarm.h"

#include "characters/Player.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "stage/products/ProductStacker.h"

namespace qb {

QB_COMPONENT(FacilityFarm);

void FacilityFarm::ReadFields(Fields& fields) {
  FacilityProducer::ReadFields(fields);
  fields.Read("processTime", processTime);
  fields.Read("growSfxType", growSfxType);
}

void FacilityFarm::HandToPlayer() {
  ThePlayer().TryPop(productStacker, productStacker->CurrentProductIndex);
}

void FacilityFarm::OnRunStarted() {
  // The value works only as a switch: anything but 0 plays the same SFX_Expand.
  if (growSfxType != 0) SoundManager::Instance()->PlaySFX(SFXType::SFX_Expand, &VFXPoint());
}

void FacilityFarm::OnProductLaid() {
  if (processAnimator) processAnimator->Play("Grow");
}

void FacilityFarm::OnRunEnded() {
  if (processAnimator) processAnimator->Play("Idle");
}

}  // namespace qb
