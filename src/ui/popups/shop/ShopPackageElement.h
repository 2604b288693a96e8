#pragma once

#include <vector>

#include "ui/popups/shop/ShopPacageCategory.h"

namespace qb {

// One package on the screen. It has a layout for each category, and shows the one that fits.
class ShopPackageElement : public Component {
 public:
  void ReadFields(Fields& fields) override;
  void ShowPackageElements(const Table_Shop_Data& data, ShopPacageCategory::Place place,
                           const PurchaseCallback& purchasecb);

 private:
  std::vector<Ref<ShopPacageCategory>> packageElements;
};

}  // namespace qb
