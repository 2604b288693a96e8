#pragma once

#include "engine/scene/Component.h"

namespace qb {

class Animator;
class ColliderTrigger;

// A door that opens when anything steps into its doorway, and closes when anything leaves.
class DoorTrigger : public Component {
 public:
  void ReadFields(Fields& fields) override;
  void OnEnable() override;

 private:
  void SetOpen(bool isOpen);

  Ref<Animator> doorAnimator;
  Ref<ColliderTrigger> doorTrigger;
};

}  // namespace qb
