/*
 * Takes products out of the player's hands, or from another caller of PushToTrashCan, and moves
 * them into the can before destroying them. While one is on its way _isPoping holds back the next
 * round from the player, and the animator is switched between its working and idle states to
 * match.
 */
#include "stage/facilities/FacilityTrashCan.h"

#include "characters/ChaserRallyPoint.h"
#include "characters/Player.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "stage/products/DonutsBox.h"
#include "stage/products/ProductStacker.h"
#include "stage/triggers/ColliderTrigger.h"
#include "tables/TableManager.h"

namespace qb {

QB_COMPONENT(FacilityTrashCan);

void FacilityTrashCan::ReadFields(Fields& fields) {
  FacilityBase::ReadFields(fields);
  fields.Require("trashCanTransform", trashCanTransform);
  fields.Read("trashCanTrigger", trashCanTrigger);
  fields.Read("staffRallyPoint", staffRallyPoint);
}

std::vector<FacilityBase::NamedSpot> FacilityTrashCan::WorkSpots() const {
  return {{"input", trashCanTrigger}};
}

Node* FacilityTrashCan::StaffRallyPoint() const { return staffRallyPoint; }

RallyPointDir FacilityTrashCan::StaffRallyPointDirection() const {
  return FacingAt(staffRallyPoint);
}

void FacilityTrashCan::InitTrigger() {
  _spot.Attach(trashCanTrigger, {.onStand = [this] { EmptyPlayersHands(); },
                                 .onExit = [this] { SetAnimatorTrigger("Idle"); }});
}

void FacilityTrashCan::InitProcess() {
  // An animator assigned beforehand is kept; the one on this node is only a fallback, and there
  // may be none.
  if (!processAnimator) processAnimator = GetNode().GetComponent<Animator>();
}

void FacilityTrashCan::EmptyPlayersHands() {
  // The flag is tested once, before the loop, so a round can take one product from each hand. The
  // next round waits until a landing clears it.
  if (_spot.elapsed < Table_Config_Setting::Time_TrashCan_Pretime || _isPoping) return;
  for (ProductStacker* hand : ThePlayer().ProductStackers()) PushToTrashCan(hand->Pop(-1, true));
}

void FacilityTrashCan::PushToTrashCan(Product* product) {
  if (!product) return SetAnimatorTrigger("Idle");

  _isPoping = true;
  SetAnimatorTrigger("Process");
  Node& node = product->GetNode();
  // Earlier tweens have to end before the new parent is set, or they would go on steering the
  // product by positions meant for the old one.
  Tween::CompleteAll(node);
  // Under the new parent, local zero is the position of trashCanTransform, wherever the product
  // came from.
  node.SetParent(*trashCanTransform);
  Tween::LocalMove(node, Vec3(0), TableManager::Config_Setting().ProductStackSpeed)
      .OnComplete(this, [this, product] {
        _isPoping = false;
        // A box has its own way to be destroyed, so it returns before the plain Kill.
        if (auto* box = dynamic_cast<DonutsBox*>(product)) return box->KillDonutBox();
        product->Kill();
      });
}

void FacilityTrashCan::IdleToTrashCan() {
  if (processAnimator) processAnimator->SetBool("Process", false);
  SetAnimatorTrigger("Idle");
}

void FacilityTrashCan::SetAnimatorTrigger(std::string_view trigger) {
  if (processAnimator) processAnimator->SetTrigger(trigger);
}

}  // namespace qb
