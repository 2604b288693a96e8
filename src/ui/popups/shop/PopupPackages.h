#pragma once

#include <functional>

#include "tables/ShopEnums.h"
#include "ui/popups/PopupBase.h"

namespace qb {

class ShopParentElement;
struct Table_Shop_Data;

// Offers one package, outside the shop. It can be closed from its first moment.
class PopupPackages : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;

  // The callback runs after a purchase, before the popup closes.
  void ShowPackages(E_Shop_Category category, const Table_Shop_Data& shopdata,
                    std::function<void()> purchasecb);
  // Only for a row that the store sells.
  void PurchaseProcess(const Table_Shop_Data& sdata, std::function<void()> purchasecb);

 private:
  Ref<ShopParentElement> parentElements;
};

}  // namespace qb
