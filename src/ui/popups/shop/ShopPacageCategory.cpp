/*
 * Draws a package in the layout of one category, or hides the layout when the category differs.
 * ShowCategoryElements sets the texts, price and callback, then FillSlots puts in the contents and
 * returns how many slots it used. In the list, an owned weekly package is redrawn by ShowClaim,
 * which must come last because it overwrites the button's text, its availability and the slots.
 */
#include "ui/popups/shop/ShopPacageCategory.h"

#include "core/GameUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "tables/TableManager.h"
#include "ui/Icons.h"
#include "ui/popups/shop/ItemSlot.h"
#include "ui/widgets/CommonButton.h"

namespace qb {
namespace {

constexpr int kClaimText = 101;

void ShowContent(ItemSlot& slot, const Table_Package_Data& content) {
  if (content.Type == E_Shop_Type::Buff) {
    slot.SetBuffData(content.ItemId, 0, content);
  } else {
    slot.SetItemData(TableManager::Item().Find(content.ItemId).Icon, content.ItemValue, content);
  }
}

}  // namespace

QB_COMPONENT(ShopPacageCategory);

void ShopPacageCategory::ReadFields(Fields& fields) {
  fields.Require("categoryType", _categoryType);
  fields.Require("purchaseBtn", purchaseBtn);
  fields.Require("nameText", nameText);
  fields.Require("itemSlots", itemSlots);
  fields.Require("iconImage", iconImage);
  fields.Read("logoImage", logoImage);
}

void ShopPacageCategory::ShowCategoryElements(const Table_Shop_Data& data, Place place,
                                              PurchaseCallback purchasecb) {
  GetNode().SetActive(data.Category == _categoryType);
  if (data.Category != _categoryType) return;

  nameText->SetText(GameUtil::GetDes(data.Index));
  iconImage->sprite = LoadIcon(data.Icon);
  // Optional in ReadFields, so a layout may have none.
  if (logoImage) {
    logoImage->sprite = LoadIcon(UserData::Instance()->StageConceptIcon());
  }

  purchaseBtn->buttonText->SetText(ShopOrders::StorePrice(data));
  if (purchaseBtn->buttonIcon) {
    purchaseBtn->buttonIcon->GetNode().SetActive(data.PriceType == E_Buy_Type::AD);
  }
  purchaseBtn->SetListener(this, [purchasecb = std::move(purchasecb), data] { purchasecb(data); });
  purchaseBtn->SetAvailable(true);

  const size_t filled = FillSlots(data);
  if (place == Place::Offer) return;
  for (size_t i = 0; i < itemSlots.size(); ++i) itemSlots[i]->GetNode().SetActive(i < filled);
  if (ShopOrders::OwnsWeekly(data)) ShowClaim(data);
}

size_t ShopPacageCategory::FillSlots(const Table_Shop_Data& data) {
  const auto& contents = TableManager::Package().FindList(data.ItemId);
  // Without contents in the table, a weekly package shows the settings' item first and its days
  // second. That takes two slots; a layout with fewer falls through and fills none.
  if (contents.empty() && ShopOrders::IsWeekly(data) && itemSlots.size() >= 2) {
    const Table_Config_Setting& settings = TableManager::Config_Setting();
    itemSlots[0]->SetItemData(settings.WeeklyDirectItemId, settings.WeeklyDirectItemValue);
    itemSlots[1]->SetItemData(data.ItemId, data.ItemValue);
    return 2;
  }

  // Five contents in three slots show the first three; two contents fill two.
  const size_t count = std::min(contents.size(), itemSlots.size());
  for (size_t i = 0; i < count; ++i) ShowContent(*itemSlots[i], contents[i]);
  return count;
}

// The listener stays as it was: the shop's PurchaseProcess sees that the package is owned and
// claims it instead of charging.
void ShopPacageCategory::ShowClaim(const Table_Shop_Data& data) {
  const UserData& user = *UserData::Instance();
  purchaseBtn->buttonText->SetText(GameUtil::GetDes(kClaimText));
  purchaseBtn->SetAvailable(!user.userTimeData.CheckWeaklyItemTime());

  // Only the copy changes. If the row sells 6 days and 4 are left, the slot for the days shows 4.
  Table_Shop_Data daysLeft = data;
  daysLeft.ItemValue = SaturateToInt(user.GetGoods(data.ItemId));
  FillSlots(daysLeft);
}

}  // namespace qb
