/*
 * Turns contacts in a doorway into the animator's "Door" flag, which is all that the door's state
 * consists of.
 */
#include "stage/triggers/DoorTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "stage/triggers/ColliderTrigger.h"

namespace qb {

QB_COMPONENT(DoorTrigger);

void DoorTrigger::ReadFields(Fields& fields) {
  fields.Require("doorTrigger", doorTrigger);
  fields.Require("doorAnimator", doorAnimator);
}

void DoorTrigger::OnEnable() {
  // A door that is enabled again starts closed, whatever it showed before. AddUnique is used
  // because this can run many times.
  SetOpen(false);
  doorTrigger->OnEnter.AddUnique(this, [this](Collider&) { SetOpen(true); });
  doorTrigger->OnExit.AddUnique(this, [this](Collider&) { SetOpen(false); });
}

void DoorTrigger::SetOpen(bool isOpen) { doorAnimator->SetBool("Door", isOpen); }

}  // namespace qb
