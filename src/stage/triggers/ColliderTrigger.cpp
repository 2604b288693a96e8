/*
 * Relays a collider's contacts through events of its own, so that listeners need only know the
 * trigger. The relay starts in Awake.
 */
#include "stage/triggers/ColliderTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(ColliderTrigger);

void ColliderTrigger::ReadFields(Fields& fields) {
  if (!fields.Read("collider", collider)) collider = GetNode().GetComponent<Collider>();
  if (!collider) fields.Fail("needs a collider on its node");
}

void ColliderTrigger::Awake() {
  // Looked up again for a trigger whose fields were never read.
  if (!collider) collider = GetNode().GetComponent<Collider>();
  // These handlers sit on the collider, so clearing the trigger's own events does not cut the
  // relay.
  collider->onEnter.Add(this, [this](Collider& other) { OnEnter.Raise(other); });
  collider->onStay.Add(this, [this](Collider& other) { OnStay.Raise(other); });
  collider->onExit.Add(this, [this](Collider& other) { OnExit.Raise(other); });
}

void ColliderTrigger::ClearHandlers() {
  OnEnter.Clear();
  OnExit.Clear();
  OnUpdate.Clear();
}

bool IsPlayer(const Collider& collider) { return collider.CompareTag("Player"); }

}  // namespace qb
