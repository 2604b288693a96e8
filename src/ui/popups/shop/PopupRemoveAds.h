#pragma once

#include "ui/popups/PopupBase.h"

namespace qb {

class Button;
class Text;

// Sells the end of all advertisements: no banner, no interstitials, and rewards without watching.
class PopupRemoveAds : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;
  void ShowPopup() override;

 private:
  void Purchase();
  void OnPaid();

  Ref<Button> purchaseBtn;
  Ref<Text> priceText;
};

}  // namespace qb
