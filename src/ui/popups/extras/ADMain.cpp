/*
 * Sets up a button for an advertisement's offer and holds it while the buff runs. SetData picks
 * the icon through SetTableData and installs the press action; co_BuffRemainTimer then disables
 * the button, redraws the clock and the bar once a second, and releases it at the end. SetBuffWork
 * switches the flag, the button and the two timer nodes together.
 */
#include "ui/popups/extras/ADMain.h"

#include "core/GameUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/TableManager.h"
#include "ui/Icons.h"

namespace qb {

QB_COMPONENT(ADMain);

void ADMain::ReadFields(Fields& fields) {
  fields.Require("button", button);
  fields.Require("buttonIcon", buttonIcon);
  fields.Require("buttonText", buttonText);
  fields.Read("timerSliderObj", timerSliderObj);
  fields.Read("timerTextObj", timerTextObj);
  fields.Require("timerSlider", timerSlider);
  fields.Require("remainText", remainText);
}

void ADMain::SetData(const Table_AD_Data& adTableData, std::function<void()> touchCB) {
  // The lambda takes a Node&, which selects the other overload and not this one again.
  SetData(adTableData, [touchCB = std::move(touchCB)](Node&) { touchCB(); });
  _isBuffWork = false;
}

void ADMain::SetData(const Table_AD_Data& adTableData, std::function<void(Node&)> touchCB) {
  SetTableData(adTableData);
  button->onClick.Set(this, [this, touchCB = std::move(touchCB)] { touchCB(GetNode()); });
}

void ADMain::SetTableData(const Table_AD_Data& adTableData) {
  const Table_Buff_Data& buff = TableManager::Buff().Find(adTableData.RewardId);
  // The row's own icon comes first. The buff's icon is used only when the reward type is "Buff",
  // the row has no icon, and the buff's Index is above 0.
  const bool showsBuff =
      adTableData.RewardType == "Buff" && adTableData.Icon.empty() && buff.Index > 0;
  buttonIcon->sprite = LoadIcon(showsBuff ? buff.Icon : adTableData.Icon);
}

void ADMain::SetText(std::string text) { buttonText->SetText(std::move(text)); }

void ADMain::SetEnable(bool isEnable) {
  GetNode().SetActive(isEnable);
  if (isEnable) GetNode().SetAsLastSibling();
}

// With 30 of 120 seconds left the bar starts at 0.25 and next shows 29/120. A remaintime of 0 or
// less skips the loop, but the button is still released and endcb still runs. endcb is taken by
// value, so it lives in the coroutine across the waits.
Routine ADMain::co_BuffRemainTimer(int remaintime, int totaltime, std::function<void()> endcb) {
  SetBuffWork(true);
  for (; remaintime > 0; --remaintime) {
    remainText->SetText(GameUtil::ConvertTimeToClock(remaintime));
    // A totaltime of 0 is raised to 1 to avoid a division by zero.
    timerSlider->fillAmount =
        static_cast<float>(remaintime) / static_cast<float>(std::max(totaltime, 1));
    co_await Seconds{1};
  }
  // The button is released before endcb runs, so whatever state the callback sets is not
  // overwritten.
  SetBuffWork(false);
  if (endcb) endcb();
}

void ADMain::SetBuffWork(bool isWorking) {
  _isBuffWork = isWorking;
  button->interactable = !isWorking;
  // Both nodes are optional in the content, so either may be null.
  if (timerSliderObj) timerSliderObj->SetActive(isWorking);
  if (timerTextObj) timerTextObj->SetActive(!isWorking);
}

}  // namespace qb
