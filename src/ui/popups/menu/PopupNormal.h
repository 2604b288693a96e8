#pragma once

#include <functional>

#include "tables/Language.h"
#include "ui/popups/PopupBase.h"

namespace qb {

class CommonButton;
class Text;

// A title, up to two texts and a button. It is told its language, so that it can speak before the
// saved state is loaded.
class PopupNormal : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;

  // A text of 0 is left out. Without onClickLeft the button closes the dialog.
  void ShowNormalPopup(Language language, int titleIndex, int mainIndex, int subIndex,
                       int leftIndex, std::function<void()> onClickLeft);
  void HideCloseButton();

 private:
  Ref<Text> popupTitle;
  Ref<Text> mainText;
  Ref<Text> subText;
  Ref<CommonButton> leftButton;
};

}  // namespace qb
