#pragma once

#include "ui/popups/PopupBase.h"

namespace qb {

class Image;

// Shows the shop's logo when its gate opens. A tap anywhere closes it.
class PopupStageOpen : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;
  void ShowStageOpenPopup(std::function<void()> closeAction);
  void ClosePopup() override;

 private:
  Ref<Image> logoImage;
  std::function<void()> _closeAction;
};

}  // namespace qb
