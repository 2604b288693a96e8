/*
 * Keeps a flag and shows it by activating one of two optional nodes and deactivating the other.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(Toggle);

void Toggle::ReadFields(Fields& fields) {
  Control::ReadFields(fields);
  fields.Read("isOn", _isOn);
  fields.Read("onObject", _onObject);
  fields.Read("offObject", _offObject);
  // Brings the nodes in line with the loaded state without raising onValueChanged.
  ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (interactable) SetOn(!_isOn);
}

void Toggle::SetOn(bool isOn) {
  // Setting the present state again raises nothing.
  if (std::exchange(_isOn, isOn) == isOn) return;
  ShowState();
  onValueChanged.Raise(isOn);
}

void Toggle::ShowState() {
  if (_onObject) _onObject->SetActive(_isOn);
  if (_offObject) _offObject->SetActive(!_isOn);
}

}  // namespace qb
