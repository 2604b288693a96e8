/*
 * Counts down while the pointer is held and clicks the button each time the count runs out. While
 * the button is not interactable the countdown stands still.
 */
#include "ui/widgets/LongClicker.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace qb {
namespace {

// Each pause is this share of the one before.
constexpr float kRepeatQuickening = 0.95f;

}  // namespace

QB_COMPONENT(LongClicker);

void LongClicker::ReadFields(Fields& fields) {
  fields.Read("preTime", preTime);
  fields.Read("term", term);
  _originTerm = term;
  _button = GetNode().GetComponent<Button>();
  if (!_button) fields.Fail("needs a Button on its node");
}

void LongClicker::OnPointerDown(const PointerEvent&) {
  _isDown = true;
  _time = preTime;
  // Undoes the quickening of the previous hold.
  term = _originTerm;
}

void LongClicker::Update() {
  if (!_isDown || !_button->interactable) return;
  _time -= kFrameTime;
  if (_time > 0) return;

  // With the defaults the first click comes after 0.5 seconds, the next after 0.19 and the one
  // after that 0.1805 later.
  term *= kRepeatQuickening;
  _time = term;
  _button->Click();
}

}  // namespace qb
