/*
 * Fills the shop's three lists and carries each purchase from tap to redraw. ShowElements gives a
 * list a callback that remembers which list it is, and a tap comes back through it to
 * PurchaseProcess. That claims, charges or plays an advertisement; ShopOrders hands over the
 * goods, and Refresh then redraws the amounts and the list concerned. The store and the
 * advertisement answer through callbacks.
 */
#include "ui/popups/shop/PopupMainShop.h"

#include "core/GameUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "services/AdService.h"
#include "tables/TableManager.h"
#include "ui/GroupedNumber.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/shop/ShopParentElement.h"

namespace qb {
QB_COMPONENT(PopupMainShop);

void PopupManager::ShowShopPopup() {
  auto* popup = FixedPopup<PopupMainShop>();
  AddPopup(popup, [popup] { popup->ShowPopup(); }, false, false);
}

void PopupMainShop::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("shopScrollRect", shopScrollRect);
  fields.Require("packageParentElemets", packageParentElemets);
  fields.Require("itemsParentElemets", itemsParentElemets);
  fields.Require("stepRollParentElemets", stepRollParentElemets);
  fields.Require("moneyText", moneyText);
  fields.Require("skipAdsText", skipAdsText);
}

void PopupMainShop::ShowPopup() {
  PopupBase::ShowPopup();
  for (const ShopType type : {ShopType::Item, ShopType::Package, ShopType::StepRoll}) {
    ShowElements(type);
  }
  SetAmountText();
  shopScrollRect->StopMovement();
}

void PopupMainShop::ClosePopup() {
  UIManager::Instance()->InitPackageButtons();
  PopupBase::ClosePopup();
}

void PopupMainShop::ShowElements(ShopType type) {
  // The list's `type` travels with the tap, because OnPaid grants a row differently by list and
  // Refresh needs to know what to redraw.
  const auto buy = [this, type](const Table_Shop_Data& row) { PurchaseProcess(row, type); };
  switch (type) {
    case ShopType::Item: return itemsParentElemets->ShowLayout(buy, type);
    case ShopType::Package: return packageParentElemets->ShowLayout(buy, type);
    case ShopType::StepRoll: return stepRollParentElemets->ShowLayout(buy, type);
  }
}

void PopupMainShop::SetAmountText() {
  const UserData& user = *UserData::Instance();
  moneyText->SetText(GameUtil::ConvertNumberToShort(user.GetGoods(GoodsType::Money)));
  skipAdsText->SetText(GroupedNumber(user.GetGoods(GoodsType::AdTicket)));
}

void PopupMainShop::PurchaseProcess(const Table_Shop_Data& sdata, ShopType type) {
  // Ownership comes before the price: a weekly package with days left is claimed, whatever its
  // price type. A price type other than the two below does nothing.
  if (ShopOrders::OwnsWeekly(sdata)) {
    ClaimWeekly(sdata, type);
  } else if (sdata.PriceType == E_Buy_Type::IAP) {
    ShopOrders::PayInStore(sdata, WhileAlive(this, [this, sdata, type] { OnPaid(sdata, type); }));
  } else if (sdata.PriceType == E_Buy_Type::AD) {
    // The row is copied, since the answer may come after the card that passed it has been given
    // another row.
    const auto onWatched = [this, sdata, type] {
      ShopOrders::GrantForAdvertisement(sdata);
      Refresh(type);
    };
    AdService::Instance()->ShowRewardedAd(GameUtil::GetADLogTypeShopData(sdata),
                                          WhileAlive(this, onWatched));
  }
}

void PopupMainShop::OnPaid(const Table_Shop_Data& row, ShopType type) {
  // Tested before the list, as a weekly package can stand among the packages, and GrantPackage
  // would leave out the settings' item.
  if (row.Category == E_Shop_Category::WeeklyItemPackage) {
    ShopOrders::GrantWeekly(row);
    ShowReceipt(row);
  } else if (type == ShopType::Package) {
    ShopOrders::GrantPackage(row);
  } else {
    ShopOrders::GrantItem(row);
  }
  Refresh(type);
}

void PopupMainShop::ClaimWeekly(const Table_Shop_Data& row, ShopType type) {
  if (!ShopOrders::ClaimWeekly(row)) return;

  // The row names the days that are left, so the receipt gets a copy with the item that was handed
  // over in exchange.
  Table_Shop_Data claimed = row;
  claimed.ItemId = TableManager::Config_Setting().WeeklyDirectItemId;
  claimed.ItemValue = TableManager::Config_Setting().WeeklyDirectItemValue;
  ShowReceipt(claimed);
  Refresh(type);
}

// The goods are the player's before the popup shows them, so quitting over it loses nothing.
void PopupMainShop::ShowReceipt(const Table_Shop_Data& row) {
  PopupManager::Instance()->ShowGetItem(row, WhileAlive(this, [this] { SetAmountText(); }));
}

void PopupMainShop::Refresh(ShopType type) {
  SetAmountText();
  ShowElements(type);
}

}  // namespace qb
