/*
 * Holds the player at a popup while a needed network is absent, and reports to a callback when the
 * wait ends. ShowWifiPopup skips the popup if nothing stands in the way, and Retry repeats the
 * same check. Both the skipped and the closed popup end in EndWait.
 */
#include "ui/popups/menu/PopupWifiCheck.h"

#include "core/GameConfig.h"
#include "core/GameUtil.h"
#include "engine/platform/Device.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "save/UserData.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/CommonButton.h"

namespace qb {
namespace {

constexpr int kStillOfflineText = 1026;

}  // namespace

QB_COMPONENT(PopupWifiCheck);

void PopupManager::ShowWifiCheckPopup(std::function<void(bool)> cb) {
  if (auto* popup = FixedPopup<PopupWifiCheck>()) popup->ShowWifiPopup(std::move(cb));
}

void PopupWifiCheck::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("retryButton", retryButton);
  fields.Require("noadsButton", noadsButton);
}

void PopupWifiCheck::InitializePopup() {
  PopupBase::InitializePopup();
  retryButton->SetListener(this, &PopupWifiCheck::Retry);
  noadsButton->SetListener(this, &PopupWifiCheck::OnClickClose);
}

void PopupWifiCheck::ShowWifiPopup(std::function<void(bool)> cb) {
  // The first callback is kept, and those of later calls are ignored.
  if (!_networkCallback) _networkCallback = std::move(cb);
  if (CheckNetworkStatus()) return EndWait();

  ShowPopup();
  GetNode().SetAsLastSibling();
}

// True also when no network is needed: before the box-selling guide is cleared, or when the player
// owns either removal of advertisements. The device is asked last.
bool PopupWifiCheck::CheckNetworkStatus() {
  const UserData& user = *UserData::Instance();
  return !user.userTutorialData.IsTutorialCleared(E_TutorialType::Guide_SellBox) ||
         user.GetItem(GameConfig::RemoveRewardADIndex) > 0 ||
         user.userShopData.IsPurchased(GameConfig::RemoveInterstitialADIndex, 1) ||
         Device::Instance()->HasNetwork();
}

// However it closes, the stage goes on to offer the offline income.
void PopupWifiCheck::ClosePopup() {
  PopupBase::ClosePopup();
  EndWait();
}

void PopupWifiCheck::Retry() {
  if (CheckNetworkStatus()) return OnClickClose();
  // The popup stays open, so the player can try again.
  UIManager::Instance()->ShowToastMessage(GameUtil::GetDes(kStillOfflineText));
}

void PopupWifiCheck::EndWait() const {
  // The callback gets false on every path, whether or not a network was found.
  if (_networkCallback) _networkCallback(false);
}

}  // namespace qb
