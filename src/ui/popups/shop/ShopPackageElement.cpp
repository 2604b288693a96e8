/*
 * Passes a package to each of its layouts, and each one decides for itself whether to show. If
 * none is of the package's category, all hide and the element stays empty.
 */
#include "ui/popups/shop/ShopPackageElement.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(ShopPackageElement);

void ShopPackageElement::ReadFields(Fields& fields) {
  fields.Require("packageElements", packageElements);
}

void ShopPackageElement::ShowPackageElements(const Table_Shop_Data& data,
                                             ShopPacageCategory::Place place,
                                             const PurchaseCallback& purchasecb) {
  for (const Ref<ShopPacageCategory>& layout : packageElements) {
    layout->ShowCategoryElements(data, place, purchasecb);
  }
}

}  // namespace qb
