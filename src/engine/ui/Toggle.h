#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

namespace qb {

// A control that a click switches on or off.
class Toggle : public Control {
 public:
  void ReadFields(Fields& fields) override;
  void OnPointerClick(const PointerEvent& event) override;

  bool IsOn() const { return _isOn; }
  // A real change raises onValueChanged.
  void SetOn(bool isOn);

  Event<bool> onValueChanged;

 private:
  void ShowState();

  bool _isOn = false;
  Ref<Node> _onObject;
  Ref<Node> _offObject;
};

}  // namespace qb
