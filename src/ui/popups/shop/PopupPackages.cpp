/*
 * Sells a single package in a popup of its own. ShowPackages puts the row in the layout of its
 * category, and a tap leads to PurchaseProcess, which pays in the store, hands over the goods,
 * tells the caller and closes. A payment that fails leaves the popup open.
 */
#include "ui/popups/shop/PopupPackages.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "tables/Table_Shop.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/shop/ShopParentElement.h"

namespace qb {

QB_COMPONENT(PopupPackages);

void PopupManager::ShowPackages(E_Shop_Category category, const Table_Shop_Data& shopdata,
                                Callback purchasecb) {
  auto* popup = FixedPopup<PopupPackages>();
  const auto show = [popup, category, shopdata, purchasecb = std::move(purchasecb)] {
    popup->ShowPackages(category, shopdata, purchasecb);
  };
  AddPopup(popup, show, false, false);
}

void PopupPackages::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("parentElements", parentElements);
}

void PopupPackages::ShowPackages(E_Shop_Category category, const Table_Shop_Data& shopdata,
                                 std::function<void()> purchasecb) {
  ShowPopup();
  // Comes after ShowPopup(), so that this value is the one that stands once the popup is open.
  isAnim = false;
  const auto buy = [this, purchasecb = std::move(purchasecb)](const Table_Shop_Data& row) {
    PurchaseProcess(row, purchasecb);
  };
  parentElements->ShowLayout(buy, category, shopdata);
}

void PopupPackages::PurchaseProcess(const Table_Shop_Data& sdata,
                                    std::function<void()> purchasecb) {
  if (sdata.PriceType != E_Buy_Type::IAP) return;

  // Everything is captured by value, because the store may answer after this method has returned.
  // The goods come first, so the caller's callback already finds them with the player.
  const auto onPaid = [this, sdata, purchasecb = std::move(purchasecb)] {
    if (sdata.Category == E_Shop_Category::WeeklyItemPackage) {
      ShopOrders::GrantWeekly(sdata);
    } else {
      ShopOrders::GrantPackage(sdata);
    }
    if (purchasecb) purchasecb();
    ClosePopup();
  };
  ShopOrders::PayInStore(sdata, WhileAlive(this, onPaid));
}

}  // namespace qb
