#pragma once

#include "ui/popups/PopupBase.h"

namespace qb {

class CommonButton;

// Asks whether the player means to quit.
class PopupClose : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;
  void InitializePopup() override;

 private:
  Ref<CommonButton> exitButton;
};

}  // namespace qb
