#pragma once

#include <cstdint>

#include "ui/popups/PopupBase.h"

namespace qb {

class CommonButton;
class Text;

// What the shop earned while the player was away: twice that for an advertisement, once when none
// can be shown, and nothing for a tap beside the offer. Each offer has a popup of its own.
class PopupOfflineReward : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;

  void ShowOfflinePopup(std::int64_t offlineReward);
  // However it closes, that absence is not offered again.
  void ClosePopup() override;

 private:
  void WatchAdvertisement();
  void Pay(int multiple);

  Ref<Text> rewardValue;
  Ref<CommonButton> adRewardButton;
  std::int64_t _offlineReward = 0;
};

}  // namespace qb
