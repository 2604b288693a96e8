/*
 * Turns a pointer click into messages to the nodes that content bound, and then into onClick.
 */
#include "engine/ui/Button.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(Button);

void Button::ContentListener::ReadFields(Fields& fields) {
  fields.Require("target", target);
  fields.Require("message", message);
  fields.Read("argument", argument);
}

void Button::ReadFields(Fields& fields) {
  Control::ReadFields(fields);
  fields.ReadList("OnClick", _contentListeners);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) Click();
}

// Called directly it works on a button that isn't interactable too, since only OnPointerClick
// looks at that flag.
void Button::Click() {
  for (const ContentListener& listener : _contentListeners) {
    if (listener.target) listener.target->Send(listener.message, listener.argument);
  }
  onClick.Raise();
}

}  // namespace qb
