/*
 * Switches the main and second body of a decoration on and off and reacts when the player touches
 * it. Awake hides both bodies; afterwards the set overload shows both for an earned index, while
 * SetPurchased reveals the main one alone. A touch on the collider ends in InteractiveFacility,
 * which hides a cleaner's second body and passes the type on to the player.
 */
#include "stage/facilities/FacilityDecoration.h"

#include "characters/Player.h"
#include "core/CameraManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "stage/triggers/ColliderTrigger.h"

namespace qb {

QB_COMPONENT(FacilityDecoration);

void FacilityDecoration::ReadFields(Fields& fields) {
  fields.Require("matchIndex", matchIndex);
  fields.Read("facilityType", facilityType);
  // Without a Body of its own, the whole node is what gets hidden and shown.
  if (!fields.Read("Body", Body)) Body = &GetNode();
  fields.Read("BodySub", BodySub);
  fields.Read("collider", collider);
  fields.Read("animator", animator);
}

void FacilityDecoration::Awake() {
  ActiveBody(false, false);
  if (!collider) return;
  collider->OnEnter.Add(this, [this](Collider& other) {
    if (IsPlayer(other))
      InteractiveFacility(facilityType, other.GetNode().GetComponentInParent<Player>());
  });
}

void FacilityDecoration::ActiveBody(bool mainbody, bool subbody) {
  if (Body) Body->SetActive(mainbody);
  if (BodySub) BodySub->SetActive(subbody);
  if (animator) animator->SetBool("Cleaner_InOut", subbody);
}

void FacilityDecoration::ActiveBody(const std::set<int>& decolist) {
  if (decolist.contains(matchIndex)) ActiveBody(true, true);
}

void FacilityDecoration::SetPurchased(int focusid, const std::function<void()>& cameracb) {
  ActiveBody(true, false);
  if (focusid != matchIndex) return;

  // The upgrade screen covers the lower half, so the camera looks below it.
  CameraManager::Instance()->AddNewCameraEvent(
      {.Destination = &GetNode(), .WaitTime = 3, .AddPos = {0, -5.7f}});
  if (cameracb) cameracb();
}

void FacilityDecoration::InteractiveFacility(FacilityType type, Player* player) {
  // The parent lookup in Awake may yield no Player, so null is turned away here along with plain
  // ornaments.
  if (type != FacilityType::Cleaner || !player) return;
  if (BodySub) BodySub->SetActive(false);
  player->InterActiveWithDecoFacility(type);
}

}  // namespace qb
