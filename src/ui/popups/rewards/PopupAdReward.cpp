/*
 * Shows an advertisement offer and reports one answer to whoever made it. The manager queues a
 * closure that fills the popup in when its turn comes. From there the button leads to Confirm and
 * other closing to ClosePopup, and each empties both stored callbacks so that the other can't
 * answer as well.
 */
#include "ui/popups/rewards/PopupAdReward.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "stage/buffs/BuffArea.h"
#include "ui/Icons.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/rewards/RewardTexts.h"
#include "ui/widgets/CommonButton.h"

namespace qb {

QB_COMPONENT(PopupAdReward);

void PopupManager::ShowAdReward(E_BuffGroup buffType, const Table_RewardAD_Data& buffdata,
                                std::function<void(E_BuffGroup)> adcomplete, Callback closecb) {
  // An offer refused here isn't queued, and neither callback runs.
  if (IsPopup()) return;
  auto* popup = FixedPopup<PopupAdReward>();
  // Everything is captured by value, the table row included, because the closure may run after the
  // caller's references are gone.
  const auto show = [=, adcomplete = std::move(adcomplete), closecb = std::move(closecb)] {
    popup->ShowAdReward(buffType, buffdata, adcomplete, closecb);
  };
  AddPopup(popup, show, false, false);
}

void PopupAdReward::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("adsButton", adsButton);
  fields.Require("infoText", infoText);
  fields.Require("timeText", timeText);
  fields.Require("nameText", nameText);
  fields.Require("itemIcon", itemIcon);
  fields.Require("timeObject", timeObject);
}

void PopupAdReward::ShowAdReward(E_BuffGroup bufftype, const Table_RewardAD_Data& buffdata,
                                 std::function<void(E_BuffGroup)> adcomplete,
                                 std::function<void()> closeccb) {
  ShowPopup();
  _adComplete = std::move(adcomplete);
  _closeCB = std::move(closeccb);
  adsButton->SetListener(this, [this, bufftype] { Confirm(bufftype); });

  const bool isMoney = buffdata.RewardType == E_Reward::Item;
  const std::string info = GameUtil::GetDes(buffdata.Description);
  // Money has its amount, as it stands at opening, filled into the description and hides the time.
  // Other rewards show their description as it is, with their duration.
  infoText->SetText(
      isMoney ? FillIn(info, {GameUtil::ConvertNumberToShort(BuffArea::MoneyOnOffer())}) : info);
  timeText->SetText(RewardMinutesText(GameUtil::ConvertTimeToSimple(buffdata.RewardTime, -1)));
  timeObject->SetActive(!isMoney);
  nameText->SetText(GameUtil::GetDes(buffdata.Name));
  itemIcon->sprite = LoadIcon(buffdata.Image);
}

void PopupAdReward::Confirm(E_BuffGroup bufftype) {
  // Dropped before the yes is reported, so that closing the popup from inside adComplete doesn't
  // report a no too. The exchange below likewise leaves nothing for a second tap to call.
  _closeCB = nullptr;
  if (const auto adComplete = std::exchange(_adComplete, nullptr)) adComplete(bufftype);
  PopupBase::ClosePopup();
}

void PopupAdReward::ClosePopup() {
  // Taken out before closing and called last, so that a callback which opens this popup again
  // doesn't have its new callbacks wiped.
  const auto onClose = std::exchange(_closeCB, nullptr);
  _adComplete = nullptr;
  PopupBase::ClosePopup();
  if (onClose) onClose();
}

}  // namespace qb
