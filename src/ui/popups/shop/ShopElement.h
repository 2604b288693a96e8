#pragma once

#include "engine/scene/Component.h"
#include "tables/Table_Shop.h"
#include "ui/popups/shop/ShopOrders.h"

namespace qb {

class Button;
class CommonButton;
class Image;
class Text;

// A card of the shop: a pack of tickets, or one step of the ladder of free gifts.
class ShopElement : public Component {
 public:
  void ReadFields(Fields& fields) override;
  void ShowItemElements(const Table_Shop_Data& data, ShopType shoptype,
                        PurchaseCallback purchasecb);

 private:
  void PurchaseItem(PurchaseCallback purchasecb);
  void SetBaseUI();
  void ShowStep();
  // A step can be taken once the one before it was, and its own cool-down is over.
  void SetStepState(bool isCoolingDown);
  void SetAvailable(bool isAvailable);
  double WaitTime() const;
  Routine Countdown(int seconds);

  Ref<CommonButton> purchaseBtn;
  // The rest of the card.
  Ref<Button> purchaseBtn2;
  Ref<Image> icon;
  Ref<Text> priceText;
  Ref<Text> amountText;
  Ref<Text> amountAddText;
  Ref<Image> priceIcon;
  Ref<Node> discountObject;
  // The marks of a step that is cooling down, and of one that the ladder has not reached.
  Ref<Node> getItemObject;
  Ref<Node> lockObject;

  Table_Shop_Data _shop_Data;
  RoutineHandle _countdown;
};

}  // namespace qb
