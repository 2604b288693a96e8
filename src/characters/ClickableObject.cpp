/*
 * Reads the required collider of a tappable object and switches it on or off, while clicks travel
 * through the event in the header.
 */
#include "characters/ClickableObject.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(ClickableObject);

void ClickableObject::ReadFields(Fields& fields) { fields.Require("boxCollider", boxCollider); }

void ClickableObject::OnOffCollider(bool isOn) const { boxCollider->SetEnabled(isOn); }

}  // namespace qb
