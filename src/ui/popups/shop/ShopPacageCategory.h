#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "tables/ShopEnums.h"
#include "ui/popups/shop/ShopOrders.h"

namespace qb {

class CommonButton;
class Image;
class ItemSlot;
class Text;

// How the packages of one category look. It hides itself for a package of any other.
class ShopPacageCategory : public Component {
 public:
  // In the shop's list, unused slots are hidden and an owned weekly package can be claimed. An
  // offer on its own shows every slot that it has.
  enum class Place { List, Offer };

  void ReadFields(Fields& fields) override;
  void ShowCategoryElements(const Table_Shop_Data& data, Place place, PurchaseCallback purchasecb);

 private:
  // Returns how many it has filled.
  size_t FillSlots(const Table_Shop_Data& data);
  void ShowClaim(const Table_Shop_Data& data);

  E_Shop_Category _categoryType = E_Shop_Category::None;
  Ref<CommonButton> purchaseBtn;
  Ref<Text> nameText;
  std::vector<Ref<ItemSlot>> itemSlots;
  Ref<Image> iconImage;
  // For a package that counts in this shop alone.
  Ref<Image> logoImage;
};

}  // namespace qb
