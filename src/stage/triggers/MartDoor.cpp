/*
 * Keeps a list of the colliders in the doorway and fades the door between "Open" and "Idle" by its
 * length.
 */
#include "stage/triggers/MartDoor.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "stage/triggers/ColliderTrigger.h"

namespace qb {

QB_COMPONENT(MartDoor);

void MartDoor::ReadFields(Fields& fields) {
  fields.Require("martDoorPosition", martDoorPosition);
  fields.Require("npcSpawnPosition", npcSpawnPosition);
  fields.Read("doorCollider", doorCollider);
  fields.Read("animator", animator);
  fields.Read("time", time);
}

void MartDoor::Start() {
  // With either one missing no handler is added, which is why the handlers use the animator
  // without a check.
  if (!doorCollider || !animator) return;
  doorCollider->OnEnter.Add(this, &MartDoor::OnDoorEnter);
  doorCollider->OnExit.Add(this, &MartDoor::OnDoorExit);
}

Node* MartDoor::MartDoorPosition() const { return martDoorPosition; }

Node* MartDoor::NPCSpawnPosition() const { return npcSpawnPosition; }

void MartDoor::OnDoorEnter(Collider& other) {
  // A collider is listed once, so its entering twice cannot pass for two visitors.
  if (std::count(colliders.begin(), colliders.end(), &other) == 0) colliders.emplace_back(&other);
  if (colliders.size() > 1) animator->CrossFade("Open", time);
}

void MartDoor::OnDoorExit(Collider& other) {
  std::erase(colliders, &other);
  // Going from three colliders to two leaves the door open; going from two to one closes it.
  if (colliders.size() < 2) animator->CrossFade("Idle", time);
}

}  // namespace qb
