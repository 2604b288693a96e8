/*
 * Puts one buff offer on a HUD button: starting an offer sets the icon, the click and the span of
 * the gauge, and later calls pass in the seconds left to move the gauge.
 */
#include "ui/hud/ADBuffButton.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tables/TableManager.h"
#include "ui/Icons.h"

namespace qb {

QB_COMPONENT(ADBuffButton);

void ADBuffButton::ReadFields(Fields& fields) {
  fields.Require("button", button);
  fields.Require("guege", guege);
  fields.Require("icon", icon);
}

ADBuffButton* ADBuffButton::ActiveBuffTimer(E_BuffGroup buff, std::function<void()> callads) {
  DeActiveBuffTimer(true);
  icon->sprite = LoadIcon(TableManager::RewardAD().FindBuff(buff).Image);
  // The fraction is dropped, so a setting of 60.5 gives a span of 60.
  _remainTime = std::trunc(TableManager::Config_Setting().RewardAdKeepTime);
  _BuffGroup = buff;
  // The button is used again for later offers, and without this an earlier offer's callback would
  // still run on a click.
  button->onClick.Clear();
  if (callads) button->onClick.Add(this, std::move(callads));
  return this;
}

void ADBuffButton::SetBuffGuegeTimer(float timer) {
  // With a span of 60 and 45 seconds left the gauge stands at 0.25. A span of zero shows a full
  // gauge and avoids the division.
  guege->fillAmount = _remainTime > 0 ? (_remainTime - timer) / _remainTime : 1;
}

void ADBuffButton::DeActiveBuffTimer(bool isactive) {
  GetNode().SetActive(isactive);
  if (isactive) guege->fillAmount = 0;
}

}  // namespace qb
