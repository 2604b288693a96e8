#pragma once

#include "ui/popups/PopupBase.h"

namespace qb {

class CommonButton;
class TextField;

// Deletes the account and all progress, once the player has typed the word that confirms it.
class PopupDeleteAccount : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;
  void ShowPopup() override;

 private:
  bool IsConfirmed() const;
  void PaintButton();

  Ref<TextField> inputField;
  Ref<CommonButton> deleteButton;
};

}  // namespace qb
