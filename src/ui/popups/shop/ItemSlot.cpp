/*
 * Fills a slot with an icon and a label for an item, a package line or a buff. The overloads
 * differ in where the label comes from: an amount, a ready string or the package's own text. The
 * numeric item and buff forms work out a string and pass it to the string forms, which set the
 * views.
 */
#include "ui/popups/shop/ItemSlot.h"

#include "core/GameUtil.h"
#include "core/ResourcesLoader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/TableManager.h"
#include "ui/Icons.h"

namespace qb {
namespace {

std::string Times(int amount) { return "x" + GameUtil::ConvertNumberToShort(amount); }

}  // namespace

QB_COMPONENT(ItemSlot);

void ItemSlot::ReadFields(Fields& fields) {
  fields.Require("itemIcon", itemIcon);
  fields.Require("itemQuantityText", itemQuantityText);
}

void ItemSlot::SetItemData(int itemIndex, int itemValue) {
  // Amounts of 1 or less leave the label empty.
  SetItemData(itemIndex, itemValue > 1 ? Times(itemValue) : "");
}

void ItemSlot::SetItemData(int itemIndex, std::string itemValue) {
  itemIcon->sprite = ResourcesLoader::LoadItemSprite(itemIndex);
  itemQuantityText->SetText(std::move(itemValue));
}

void ItemSlot::SetItemData(std::string_view path, int itemvalue,
                           const Table_Package_Data& packagedata) {
  itemIcon->sprite = LoadIcon(path);
  // A text id above 0 replaces the amount. Without one the amount is written even when it is 1,
  // unlike for a plain item.
  itemQuantityText->SetText(packagedata.Text > 0 ? GameUtil::GetDes(packagedata.Text)
                                                 : Times(itemvalue));
}

void ItemSlot::SetBuffData(int buffIndex, int buffTime, const Table_Package_Data& packagedata) {
  const int label =
      packagedata.Text > 0 ? packagedata.Text : TableManager::Buff().Find(buffIndex).Name;
  // A negative time suppresses the label but keeps the icon.
  SetBuffData(buffIndex, buffTime < 0 ? "" : GameUtil::GetDes(label));
}

void ItemSlot::SetBuffData(int buffIndex, std::string buffTime) {
  const Table_Buff_Data& buff = TableManager::Buff().Find(buffIndex);
  itemIcon->sprite = LoadIcon(buff.Icon);
  // A row with Index 0 stands for a buff that the table doesn't have, so its label is dropped
  // whatever the caller passed.
  itemQuantityText->SetText(buff.Index != 0 ? std::move(buffTime) : "");
}

}  // namespace qb
