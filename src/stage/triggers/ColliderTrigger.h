#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace qb {

class Collider;

// Passes the contacts of its node's collider on as events, and raises one more every frame. It
// filters and counts nothing.
class ColliderTrigger : public Component {
 public:
  void ReadFields(Fields& fields) override;
  void Awake() override;
  void Update() override { OnUpdate.Raise(); }

  // Takes every handler off the spot, so that it can be put to another use.
  void ClearHandlers();

  Event<Collider&> OnEnter;
  Event<Collider&> OnStay;
  Event<Collider&> OnExit;
  Event<> OnUpdate;
  Ref<Collider> collider;
};

// Whether a collider is that of the player's cat.
bool IsPlayer(const Collider& collider);

}  // namespace qb
