#pragma once

#include "engine/base/BigInt.h"
#include "tables/GoodsType.h"
#include "ui/popups/PopupBase.h"

namespace qb {

class CommonButton;
class Image;
class Text;

// Tells the player how much they are short of for a purchase.
class PopupLackItem : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;
  void InitializePopup() override;
  void ShowLackItemPopup(GoodsType goodsType, const BigInt& consumeAmount);

 private:
  Ref<Image> lackIcon;
  Ref<Text> lackAmountText;
  Ref<CommonButton> moveShopButton;
  Ref<Text> lackInfoText;
  Ref<Text> lackButtonText;
};

}  // namespace qb
