#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "tables/ShopEnums.h"
#include "ui/popups/shop/ShopOrders.h"

namespace qb {

class ShopElement;
class ShopPackageElement;

// One list of offers. It takes elements from the pools as it grows, and keeps them.
class ShopParentElement : public Component {
 public:
  void ReadFields(Fields& fields) override;

  // Shows what is on offer now; a list with nothing in it hides itself.
  void ShowLayout(const PurchaseCallback& purchasecb, ShopType shoptype);
  // Shows one package in the elements that it has, provided that it is of that category.
  void ShowLayout(const PurchaseCallback& purchasecb, E_Shop_Category category,
                  const Table_Shop_Data& shopdata);

 private:
  using Rows = std::vector<Table_Shop_Data>;

  void ShowItems(const PurchaseCallback& purchasecb, ShopType shoptype, const Rows& shopData);
  void ShowPackage(const PurchaseCallback& purchasecb, const Rows& shopData);

  Ref<Node> contents;
  std::vector<Ref<ShopElement>> shopElements;
  std::vector<Ref<ShopPackageElement>> shopPackageElements;
};

}  // namespace qb
