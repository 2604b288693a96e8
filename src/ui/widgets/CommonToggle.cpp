/*
 * Passes each change of an engine toggle on to its own listeners and then plays the matching
 * sound. SetIsOn works through the engine toggle, so changes made by code take the same path as
 * taps.
 */
#include "ui/widgets/CommonToggle.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"
#include "ui/InterfaceSound.h"

namespace qb {

QB_COMPONENT(CommonToggle);

void CommonToggle::ReadFields(Fields& fields) {
  // The field is optional if the node itself carries the Toggle.
  if (!fields.Read("toggle", toggle)) toggle = GetNode().GetComponent<Toggle>();
  if (!toggle) fields.Fail("needs a Toggle");
}

void CommonToggle::Start() {
  toggle->onValueChanged.Add(this, [this](bool isOn) {
    onToggleClickEvent.Raise(isOn);
    PlayInterfaceSound(isOn ? SFXType::SFX_UI_Toggle_On : SFXType::SFX_UI_Toggle_Off);
  });
}

void CommonToggle::SetIsOn(bool isOn) { toggle->SetOn(isOn); }

}  // namespace qb
