#pragma once

#include <functional>

#include "ui/popups/PopupBase.h"

namespace qb {

class CommonButton;
class Text;

// Offers some minutes of auto-play for an advertisement.
class PopupAutoReward : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;

  // The callback learns whether the advertisement was watched. Turning the offer down calls
  // nothing.
  void ShowAutoPlayPopup(std::function<void(bool)> rewardcb);

 private:
  Ref<CommonButton> _button;
  Ref<Text> _infoText;
};

}  // namespace qb
