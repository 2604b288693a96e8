#pragma once

#include "ui/popups/PopupBase.h"

namespace qb {

// Celebrates a finished shop for a moment, and goes by itself.
class PopupStageClear : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;
  void ShowStageClearPopup(std::function<void()> closeAction);
  void ClosePopup() override;

 private:
  Routine IClearEffect();

  float effectDuration = 0;
  std::function<void()> _closeAction;
};

}  // namespace qb
