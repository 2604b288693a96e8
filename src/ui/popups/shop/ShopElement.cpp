/*
 * Draws one offer as a card and passes a tap on, with the row, to the list's callback.
 * ShowItemElements sets the common look first; for a step with a cool-down, ShowStep then
 * overrides availability, marks and price. Cards are reused for other rows, so each call replaces
 * the row and stops the old countdown before anything is drawn, or that countdown would go on
 * writing into the price text.
 */
#include "ui/popups/shop/ShopElement.h"

#include <fmt/core.h>

#include "core/GameUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "tables/TableManager.h"
#include "ui/Icons.h"
#include "ui/widgets/CommonButton.h"

namespace qb {
namespace {

constexpr const char* kAdvertisementPrice = "AD";

}  // namespace

QB_COMPONENT(ShopElement);

void ShopElement::ReadFields(Fields& fields) {
  fields.Require("purchaseBtn", purchaseBtn);
  fields.Require("purchaseBtn2", purchaseBtn2);
  fields.Require("icon", icon);
  fields.Require("priceText", priceText);
  fields.Require("amountText", amountText);
  fields.Require("amountAddText", amountAddText);
  fields.Require("priceIcon", priceIcon);
  fields.Require("discountObject", discountObject);
  fields.Require("getItemObject", getItemObject);
  fields.Require("lockObject", lockObject);
}

void ShopElement::ShowItemElements(const Table_Shop_Data& data, ShopType shoptype,
                                   PurchaseCallback purchasecb) {
  _shop_Data = data;
  _countdown.Stop();
  PurchaseItem(std::move(purchasecb));
  SetBaseUI();
  SetAvailable(true);
  if (shoptype == ShopType::StepRoll && data.LimitedCoolTime > 0) ShowStep();
}

void ShopElement::PurchaseItem(PurchaseCallback purchasecb) {
  const auto buy = [purchasecb = std::move(purchasecb), row = _shop_Data] { purchasecb(row); };
  purchaseBtn->SetListener(this, buy);
  purchaseBtn2->onClick.Set(this, buy);
}

void ShopElement::SetBaseUI() {
  const Table_Shop_Data& row = _shop_Data;
  icon->sprite = LoadIcon(row.Icon);
  // With an ItemValue of 120 and a UIItemValue of 20 the card reads 100 and +20; the player gets
  // 120 in all.
  amountText->SetText(std::to_string(row.ItemValue - row.UIItemValue));
  amountAddText->SetText(row.UIItemValue != 0 ? fmt::format("+{}", row.UIItemValue) : "");
  discountObject->SetActive(true);

  const bool isAdvertised = row.PriceType == E_Buy_Type::AD;
  priceIcon->sprite = LoadIcon(isAdvertised ? "UI_Icon_Ads" : "UI_Icon_Money");
  priceIcon->GetNode().SetActive(isAdvertised);
  priceText->SetText(isAdvertised ? kAdvertisementPrice : ShopOrders::StorePrice(row));
}

void ShopElement::ShowStep() {
  // Less than a second counts as over. A wait of 90.7 starts the clock at 90.
  const double wait = WaitTime();
  SetStepState(wait >= 1);
  if (wait >= 1) _countdown = StartRoutine(Countdown(static_cast<int>(wait)));
}

void ShopElement::SetStepState(bool isCoolingDown) {
  const int lastStep = UserData::Instance()->userTimeData.TimeStepRollIndex();
  // If GetStepRollOpen gives 3, steps with an OrderIndex up to 3 are open and 4 is locked. A
  // cool-down hides the lock as well.
  const bool isReached = TableManager::Shop().GetStepRollOpen(lastStep) >= _shop_Data.OrderIndex;
  SetAvailable(isReached && !isCoolingDown);
  getItemObject->SetActive(isCoolingDown);
  lockObject->SetActive(!isReached && !isCoolingDown);
  priceIcon->GetNode().SetActive(!isCoolingDown);
  priceText->SetText(kAdvertisementPrice);
}

void ShopElement::SetAvailable(bool isAvailable) {
  purchaseBtn->SetAvailable(isAvailable);
  purchaseBtn2->interactable = isAvailable;
}

double ShopElement::WaitTime() const {
  return UserData::Instance()->userTimeData.GetPurchaseWaitTime(_shop_Data);
}

// With 90 on the clock and 89.7 left after a second, the minimum is 89. After a long pause with
// 40.3 left it is 41, so the clock jumps ahead. The added 1 keeps a slightly late tick from
// skipping a number.
Routine ShopElement::Countdown(int seconds) {
  while (seconds > 0) {
    priceText->SetText(GameUtil::ConvertTimeToClock(seconds));
    co_await Seconds{1};
    // The clock runs on while the game is in the background.
    seconds = std::min(seconds - 1, static_cast<int>(WaitTime()) + 1);
  }
  priceText->SetText(kAdvertisementPrice);
  // Covers the fraction of a second that the cast to int left out, before the step opens.
  co_await Seconds{1};
  SetStepState(false);
  UserData::Instance()->userTimeData.RemovePurchaseHistory();
}

}  // namespace qb
