/*
 * Shows one shop row's goods in the first item slot and reports back once the player is done. A
 * caller goes through PopupManager::ShowGetItem, which hands ShowPackageItem to AddPopup. Both
 * ways out, the button and a plain close, lead to RunConfirmCallback, which empties the stored
 * callback as it runs it.
 */
#include "ui/popups/shop/PopupGetItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "tables/Table_Shop.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/shop/ItemSlot.h"
#include "ui/widgets/CommonButton.h"

namespace qb {

QB_COMPONENT(PopupGetItem);

void PopupManager::ShowGetItem(const Table_Shop_Data& shopdata, Callback confirmcb) {
  auto* popup = FixedPopup<PopupGetItem>();
  const auto show = [popup, shopdata, confirmcb = std::move(confirmcb)] {
    popup->ShowPackageItem(shopdata, confirmcb);
  };
  AddPopup(popup, show, true, false);
}

void PopupGetItem::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("itemSlotElements", itemSlotElements);
  fields.Require("getButton", getButton);
  if (itemSlotElements.empty()) fields.Fail("needs a slot");
}

void PopupGetItem::InitializePopup() {
  // isBaseInit is tested before the base call, so that initializing again does not add a second
  // listener.
  if (!isBaseInit) getButton->AddListener(this, &PopupGetItem::Confirm);
  PopupBase::InitializePopup();
}

void PopupGetItem::ShowPackageItem(const Table_Shop_Data& shopTableData,
                                   std::function<void()> confirmcb) {
  ShowPopup();
  _confirmCB = std::move(confirmcb);
  for (size_t i = 0; i < itemSlotElements.size(); ++i) {
    itemSlotElements[i]->GetNode().SetActive(i == 0);
  }
  itemSlotElements.front()->SetItemData(shopTableData.ItemId, shopTableData.ItemValue);
}

void PopupGetItem::Confirm() {
  RunConfirmCallback();
  OnClickClose();
}

void PopupGetItem::ClosePopup() {
  RunConfirmCallback();
  PopupBase::ClosePopup();
}

void PopupGetItem::RunConfirmCallback() {
  // Taken out before it is called: a callback that closes the popup finds nothing left to run, and
  // an empty one is skipped.
  if (const auto confirm = std::exchange(_confirmCB, nullptr)) confirm();
}

}  // namespace qb
