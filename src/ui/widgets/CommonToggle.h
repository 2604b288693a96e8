#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace qb {

class Toggle;

// An engine toggle with its sounds.
class CommonToggle : public Component {
 public:
  void ReadFields(Fields& fields) override;
  void Start() override;

  // Once it has started, a real change calls the listeners and makes the sound.
  void SetIsOn(bool isOn);

  template <class Owner, class Listener>
  void AddListener(Owner* owner, Listener listener) {
    onToggleClickEvent.Add(owner, std::move(listener));
  }
  void RemoveAllListeners() { onToggleClickEvent.Clear(); }

 private:
  Event<bool> onToggleClickEvent;
  Ref<Toggle> toggle;
};

}  // namespace qb
