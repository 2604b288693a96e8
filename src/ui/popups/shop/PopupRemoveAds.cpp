/*
 * Sells one store product that ends advertisements. ShowPopup sets the price and the button,
 * Purchase asks the store, and OnPaid adds the items that stand for the purchase, then closes. Any
 * answer but success changes nothing here.
 */
#include "ui/popups/shop/PopupRemoveAds.h"

#include "core/GameConfig.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "services/AdService.h"
#include "services/StoreService.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

// Shared by the price and the purchase, so the price shown belongs to the product that is charged.
std::string RemoveAdsProduct() {
  return Table_Shop::GetPurchaseKey(TableManager::Config_Setting().RemoveAdPurchaseKey);
}

}  // namespace

QB_COMPONENT(PopupRemoveAds);

void PopupRemoveAds::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("purchaseBtn", purchaseBtn);
  fields.Require("priceText", priceText);
}

void PopupRemoveAds::ShowPopup() {
  PopupBase::ShowPopup();
  // ShowPopup runs at every opening; AddUnique keeps listeners from piling up, where two would
  // start two purchases.
  purchaseBtn->onClick.AddUnique(this, &PopupRemoveAds::Purchase);
  priceText->SetText(StoreService::Instance()->GetLocalizedPrice(RemoveAdsProduct()));
}

void PopupRemoveAds::Purchase() {
  const auto onAnswer = [this](PurchaseResult result) {
    if (result == PurchaseResult::Success) OnPaid();
  };
  StoreService::Instance()->Purchase(RemoveAdsProduct(), WhileAlive(this, onAnswer));
}

void PopupRemoveAds::OnPaid() {
  for (const int item : {GameConfig::RemoveBannerADIndex, GameConfig::RemoveInterstitialADIndex,
                         GameConfig::RemoveRewardADIndex}) {
    UserData::Instance()->AddItem(item, 1);
  }
  // A banner may already be on the screen, so it is taken down at once.
  AdService::Instance()->HideBanner();
  OnClickClose();
}

}  // namespace qb
