#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qb {

class Animator;
class Collider;
class ColliderTrigger;

// A door through which customers come and go. It stands open while more than one collider is in
// its doorway.
class MartDoor : public Component {
 public:
  void ReadFields(Fields& fields) override;
  void Start() override;

  // Where a leaving customer walks first.
  Node* MartDoorPosition() const;
  // Where customers appear and vanish.
  Node* NPCSpawnPosition() const;

 private:
  void OnDoorEnter(Collider& other);
  void OnDoorExit(Collider& other);

  Ref<Node> martDoorPosition;
  Ref<Node> npcSpawnPosition;
  Ref<ColliderTrigger> doorCollider;
  Ref<Animator> animator;
  float time = 0.2f;
  std::vector<Ref<Collider>> colliders;
};

}  // namespace qb
