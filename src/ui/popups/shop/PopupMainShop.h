#pragma once

#include "tables/ShopEnums.h"
#include "ui/popups/PopupBase.h"

namespace qb {

class ScrollView;
class ShopParentElement;
class Text;
struct Table_Shop_Data;

// The shop: free gifts for advertisements, packages and tickets, in three lists that scroll as one.
class PopupMainShop : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;
  void ShowPopup() override;
  void ClosePopup() override;

  void ShowElements(ShopType type);
  void SetAmountText();
  // `type` is the list that the row stands in.
  void PurchaseProcess(const Table_Shop_Data& sdata, ShopType type);

 private:
  void OnPaid(const Table_Shop_Data& row, ShopType type);
  void ClaimWeekly(const Table_Shop_Data& row, ShopType type);
  void ShowReceipt(const Table_Shop_Data& row);
  void Refresh(ShopType type);

  Ref<ScrollView> shopScrollRect;
  Ref<ShopParentElement> packageParentElemets;
  Ref<ShopParentElement> itemsParentElemets;
  Ref<ShopParentElement> stepRollParentElemets;
  Ref<Text> moneyText;
  Ref<Text> skipAdsText;
};

}  // namespace qb
