/*
 * Sends goods flying to the button and reacts once when they land. ShowReceivedEffect clears the
 * arrival flag and starts the effect, whose callback leads to OnEffectArrive. There the icon
 * shakes, the apply event runs, and Refresh lets a derived button redraw itself.
 */
#include "ui/widgets/BankButton.h"

#include "core/EffectManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace qb {

QB_COMPONENT(BankButton);

void BankButton::ReadFields(Fields& fields) {
  fields.Require("button", button);
  fields.Require("buttonObject", buttonObject);
  fields.Require("reddot", reddot);
  fields.Require("iconTransform", iconTransform);
  fields.Require("effectArriveTransform", effectArriveTransform);
  fields.Read("shakeAmount", shakeAmount);
  fields.Read("shakeDuration", shakeDuration);
}

void BankButton::Init(bool isInit) {
  if (isInit) button->onClick.Set(this, &BankButton::OnClickButton);
  buttonObject->SetActive(IsButtonEnabled());
  reddot->SetActive(false);
  Refresh();
}

void BankButton::ShowReceivedEffect(GoodsType goodsType, int count, const Node& startPoint) {
  _isEffectArrived = false;
  EffectManager::Instance()->EarnGoodsEffect(goodsType, count, startPoint,
                                             WhileAlive(this, [this] { OnEffectArrive(); }),
                                             effectArriveTransform);
}

void BankButton::OnEffectArrive() {
  // Only the first arrival since the last ShowReceivedEffect gets past this line, so a group of
  // goods gives one shake and one apply event.
  if (std::exchange(_isEffectArrived, true)) return;

  Tween::KillAll(*iconTransform);
  const Tween shake = Tween::Sequence(*iconTransform);
  // With the default values the icon turns to 12, then to -12, then back to 0, at 0.08 seconds
  // each. The closing 0 is what leaves it upright.
  for (const float angle : {shakeAmount, -shakeAmount, 0.0f}) {
    shake.Append(Tween::Rotate(*iconTransform, angle, shakeDuration));
  }
  // The event comes before Refresh, so that Refresh can show what the event has changed.
  if (_applyEvent) _applyEvent();
  Refresh();
}

}  // namespace qb
