/*
 * Turns the finger's place along the track into a value, and shows that value as the fill's amount
 * and the handle's anchors. Presses and drags both go through SetValue, as callers do.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace qb {

QB_COMPONENT(Slider);

void Slider::ReadFields(Fields& fields) {
  Control::ReadFields(fields);
  fields.Read("value", _value);
  fields.Read("fill", _fill);
  fields.Read("handle", _handle);
}

// An image reads its own fields after this one has.
void Slider::Awake() { ShowValue(); }

bool Slider::Blocks(Vec2 point) const { return interactable && Control::Blocks(point); }

void Slider::OnPointerDown(const PointerEvent& event) { Follow(event); }

void Slider::OnDrag(const PointerEvent& event) { Follow(event); }

void Slider::Follow(const PointerEvent& event) {
  if (!interactable) return;
  const Rect track = GetNode().LocalRect();
  // On a track from -100 to 100, a finger at 50 gives 0.75.
  SetValue((ScreenToLocal(GetNode(), event.position).x - track.min.x) / track.Size().x);
}

void Slider::SetValue(float value) {
  // NaN fails the comparison and becomes 0. Kept, it would never equal itself below and would
  // count as a change every time.
  value = value > 0 ? glm::min(value, 1.0f) : 0;
  if (std::exchange(_value, value) == value) return;
  ShowValue();
  onValueChanged.Raise(value);
}

void Slider::ShowValue() {
  if (_fill) _fill->fillAmount = _value;
  if (_handle) _handle->SetAnchors({_value, 0.5f}, {_value, 0.5f});
}

}  // namespace qb
