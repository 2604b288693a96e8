#pragma once

#include <functional>

#include "tables/BuffTables.h"
#include "ui/popups/PopupBase.h"

namespace qb {

class CommonButton;
class Image;
class Text;

// Describes what a buff area offers, and hands the player's answer back to it. The area plays the
// advertisement and grants the reward.
class PopupAdReward : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;

  // One of the two callbacks runs: adcomplete for a yes, closeccb for any other way out.
  void ShowAdReward(E_BuffGroup bufftype, const Table_RewardAD_Data& buffdata,
                    std::function<void(E_BuffGroup)> adcomplete, std::function<void()> closeccb);
  void ClosePopup() override;

 private:
  void Confirm(E_BuffGroup bufftype);

  Ref<CommonButton> adsButton;
  Ref<Text> infoText;
  Ref<Text> timeText;
  Ref<Text> nameText;
  Ref<Image> itemIcon;
  Ref<Node> timeObject;
  std::function<void(E_BuffGroup)> _adComplete;
  std::function<void()> _closeCB;
};

}  // namespace qb
