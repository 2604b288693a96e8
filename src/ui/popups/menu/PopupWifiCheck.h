#pragma once

#include <functional>

#include "ui/popups/PopupBase.h"

namespace qb {

class CommonButton;

// Tells the player that there is no network, and lets them try again or play on without.
class PopupWifiCheck : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;
  void InitializePopup() override;

  // Opens only when the check fails. The first callback that it is ever given is kept, and gets
  // false when there is nothing more to wait for.
  void ShowWifiPopup(std::function<void(bool)> cb);
  // A newcomer, and a player who has paid to be rid of advertisements, need no network.
  static bool CheckNetworkStatus();
  void ClosePopup() override;

 private:
  void Retry();
  void EndWait() const;

  Ref<CommonButton> retryButton;
  Ref<CommonButton> noadsButton;
  std::function<void(bool)> _networkCallback;
};

}  // namespace qb
