/*
 * Offers auto-play for an advertisement and passes the outcome on. The manager queues the opening,
 * ShowAutoPlayPopup writes the duration and wires the button, and a tap hands the advertisement
 * service one callback for each outcome.
 */
#include "ui/popups/rewards/PopupAutoReward.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "services/AdService.h"
#include "tables/TableManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/rewards/RewardTexts.h"
#include "ui/widgets/CommonButton.h"

namespace qb {

QB_COMPONENT(PopupAutoReward);

void PopupManager::ShowAutoPlay(std::function<void(bool)> rewardcb) {
  auto* popup = FixedPopup<PopupAutoReward>();
  const auto show = [popup, rewardcb = std::move(rewardcb)] { popup->ShowAutoPlayPopup(rewardcb); };
  AddPopup(popup, show, false, false);
}

void PopupAutoReward::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("button", _button);
  fields.Require("infoText", _infoText);
}

void PopupAutoReward::ShowAutoPlayPopup(std::function<void(bool)> rewardcb) {
  ShowPopup();
  // The setting is in seconds and part minutes are dropped: 200 gives 3.
  const int minutes = static_cast<int>(TableManager::Config_Setting().AutoRewardTime / 60);
  _infoText->SetText(RewardMinutesText(GameUtil::ConvertNumberToShort(minutes)));

  // Builds the callback for one outcome. Both outcomes report to rewardcb, if there is one, and
  // then dismiss the popup, and WhileAlive ties them to the popup because the advertisement may
  // end after it is gone.
  const auto answer = [this, rewardcb = std::move(rewardcb)](bool isWatched) {
    return WhileAlive(this, [=, this] {
      if (rewardcb) rewardcb(isWatched);
      Dismiss();
    });
  };
  _button->SetListener(this, [answer] {
    AdService::Instance()->ShowRewardedAd(ADRewardLogType::Player_Auto, answer(true),
                                          answer(false));
  });
}

}  // namespace qb
