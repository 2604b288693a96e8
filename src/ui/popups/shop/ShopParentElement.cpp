/*
 * Matches a list of cards to a list of rows. The shop's ShowLayout fetches the current rows for a
 * type, and ShowFirst brings the number of elements up to theirs before each is filled. The other
 * ShowLayout, for a single offer, uses the elements already there and takes none from the pool.
 * Elements are not given back, so the vectors only grow and later calls reuse them.
 */
#include "ui/popups/shop/ShopParentElement.h"

#include "core/PrefabManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "tables/TableManager.h"
#include "ui/popups/shop/ShopElement.h"
#include "ui/popups/shop/ShopPackageElement.h"

namespace qb {
namespace {

// Shows the first `count` elements and hides the others. Returns how many it could show.
template <class T>
size_t ShowFirst(std::vector<Ref<T>>& elements, size_t count, std::string_view key, Node& parent) {
  while (elements.size() < count) {
    T* element = PrefabManager::Instance()->GetPrefab<T>(key, parent);
    if (!element) break;
    elements.emplace_back(element);
  }
  // With 5 elements and 2 rows, the last 3 stay in the vector, hidden.
  for (size_t i = 0; i < elements.size(); ++i) elements[i]->GetNode().SetActive(i < count);
  // If 5 are wanted, 2 exist and the pool yields just one more, this returns 3. Callers must stop
  // there and not at the number of rows.
  return std::min(count, elements.size());
}

}  // namespace

QB_COMPONENT(ShopParentElement);

void ShopParentElement::ReadFields(Fields& fields) {
  fields.Require("contents", contents);
  fields.Read("shopElements", shopElements);
  fields.Read("shopPackageElements", shopPackageElements);
}

void ShopParentElement::ShowLayout(const PurchaseCallback& purchasecb, ShopType shoptype) {
  const Rows& rows = TableManager::Shop().UpdateShopData(shoptype);
  // Set anew at each call, so a list that was empty comes back when it has rows.
  GetNode().SetActive(!rows.empty());
  if (shoptype == ShopType::Package) {
    ShowPackage(purchasecb, rows);
  } else {
    ShowItems(purchasecb, shoptype, rows);
  }
}

void ShopParentElement::ShowLayout(const PurchaseCallback& purchasecb, E_Shop_Category category,
                                   const Table_Shop_Data& shopdata) {
  // A package of another category hides the elements and leaves their old contents in place.
  const bool isShown = shopdata.Category == category;
  for (const Ref<ShopPackageElement>& element : shopPackageElements) {
    element->GetNode().SetActive(isShown);
    if (isShown) {
      element->ShowPackageElements(shopdata, ShopPacageCategory::Place::Offer, purchasecb);
    }
  }
}

void ShopParentElement::ShowItems(const PurchaseCallback& purchasecb, ShopType shoptype,
                                  const Rows& shopData) {
  const size_t shown =
      ShowFirst(shopElements, shopData.size(), PrefabManager::KEY_UI_Shop_ItemElement, *contents);
  for (size_t i = 0; i < shown; ++i) {
    shopElements[i]->ShowItemElements(shopData[i], shoptype, purchasecb);
  }
}

void ShopParentElement::ShowPackage(const PurchaseCallback& purchasecb, const Rows& shopData) {
  const size_t shown = ShowFirst(shopPackageElements, shopData.size(),
                                 PrefabManager::KEY_UI_Shop_PackageElement, *contents);
  for (size_t i = 0; i < shown; ++i) {
    shopPackageElements[i]->ShowPackageElements(shopData[i], ShopPacageCategory::Place::List,
                                                purchasecb);
  }
}

}  // namespace qb
