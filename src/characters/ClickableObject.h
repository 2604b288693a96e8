#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace qb {

class Collider;

// Makes something on the floor answer a tap on any collider on or below its node.
class ClickableObject : public Component {
 public:
  void ReadFields(Fields& fields) override;

  void OnObjClicked() const { clickCB.Raise(); }
  template <class Owner, class Handler>
  void SetClickAction(Owner* owner, Handler handler) {
    clickCB.Set(owner, std::move(handler));
  }
  void OnOffCollider(bool isOn) const;

  Event<> clickCB;

 private:
  Ref<Collider> boxCollider;
};

}  // namespace qb
