/*
 * Offers the income of an absence and settles it in one of two ways. The advertisement's callbacks
 * lead to Pay, which credits the money through PayOfflineIncome, while ClosePopup moves the access
 * time on without crediting anything. The amount is held in _offlineReward from opening until
 * then.
 */
#include "ui/popups/rewards/PopupOfflineReward.h"

#include "core/GameUtil.h"
#include "core/PrefabManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "services/AdService.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/rewards/OfflineIncome.h"
#include "ui/widgets/CommonButton.h"

namespace qb {

QB_COMPONENT(PopupOfflineReward);

bool PopupManager::ShowOfflinePopup(int offlineReward) {
  auto* popup = PrefabManager::Instance()->AddPopup<PopupOfflineReward>(
      PrefabManager::KEY_UI_Popup_OfflineReward, GetNode(), false);
  AddPopup(popup, [=] { popup->ShowOfflinePopup(offlineReward); }, true, false);
  return popup != nullptr;
}

void PopupOfflineReward::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("rewardValue", rewardValue);
  fields.Require("adRewardButton", adRewardButton);
}

void PopupOfflineReward::ShowOfflinePopup(std::int64_t offlineReward) {
  blockClose = true;
  ShowPopup();
  // Wired straight to ClosePopup, so a tap beside the offer gives the income up.
  if (dimButton) dimButton->onClick.Set(this, &PopupOfflineReward::ClosePopup);
  _offlineReward = offlineReward;
  rewardValue->SetText(GameUtil::ConvertNumberToShort(offlineReward));
  adRewardButton->SetListener(this, &PopupOfflineReward::WatchAdvertisement);
}

void PopupOfflineReward::WatchAdvertisement() {
  const auto onWatched = [this] {
    // Only a watched advertisement counts here; the fallback below pays once and leaves the count
    // alone.
    UserData::Instance()->UpdateOfflineCount();
    Pay(kWatchedIncomeMultiple);
  };
  AdService::Instance()->ShowRewardedAd(ADRewardLogType::Offline2x, WhileAlive(this, onWatched),
                                        WhileAlive(this, [this] { Pay(1); }));
}

void PopupOfflineReward::Pay(int multiple) {
  // Removed before paying, so that another tap while the popup closes can't start a second payout.
  adRewardButton->RemoveAllListeners();
  // Widened to BigInt before multiplying, so doubling can't overflow 64 bits: 1500 watched pays
  // 3000. The button's node is where the effect starts, so this comes before Dismiss.
  PayOfflineIncome(BigInt(_offlineReward) * multiple, adRewardButton->GetNode());
  Dismiss();
}

void PopupOfflineReward::ClosePopup() {
  UserData::Instance()->userTimeData.SetRecentAccessTime();
  PopupBase::ClosePopup();
}

}  // namespace qb
