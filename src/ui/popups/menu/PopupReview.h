#pragma once

#include "ui/popups/PopupBase.h"

namespace qb {

// Invites the player to rate the game.
class PopupReview : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;
  void InitializePopup() override;

 private:
  void Review();

  Ref<Button> button;
};

}  // namespace qb
