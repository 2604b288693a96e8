/*
 * Follows one waiting car's order until it is paid or the car leaves. TakeOrderOf copies the order
 * and subscribes to the car, whose news passes through UpdateVipOderCount to the lines and then to
 * ShowTotals, which works out the price and picks the buttons. Payment goes through Pay and a
 * departure straight to CloseOrder. _vehicle marks the order as open, and _adsFill makes the sheet
 * ignore the car's own counts.
 */
#include "ui/popups/rewards/PopupVip.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/GameUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/AdService.h"
#include "stage/facilities/Vehicle.h"
#include "stage/products/ProductPriceManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/Icons.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/ShowShare.h"

namespace qb {

QB_COMPONENT(PopupVip);

void PopupManager::ShowVipPopup(Vehicle* vehicle, int buffprice,
                                std::function<void(const BigInt&)> ordercomplete) {
  auto* popup = FixedPopup<PopupVip>();
  // A sheet that is already open keeps its car and callback.
  if (IsOpen(popup)) return;
  // The car is held in a Ref because the closure may run much later; ShowVipPopup checks it again
  // by then.
  const auto show = [=, car = Ref(vehicle), ordercomplete = std::move(ordercomplete)] {
    popup->ShowVipPopup(car, buffprice, ordercomplete);
  };
  AddPopup(popup, show, false, false);
}

void PopupVip::Line::ReadFields(Fields& fields) {
  fields.Require("product", product);
  fields.Require("row", row);
  fields.Require("icon", icon);
  fields.Require("guage", guage);
  fields.Require("guageText", guageText);
  fields.Require("clearObject", clearObject);
}

void PopupVip::Line::Show(int count, int ordered, bool isComplete) {
  // Kept for ShowTotals, which needs every line to be clear.
  isClear = isComplete;
  row->SetActive(ordered > 0);
  ShowShare(*guage, *guageText, count, ordered);
  clearObject->SetActive(isComplete);
}

void PopupVip::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.ReadList("Line", _lines);
  fields.Require("remainTimer", _remainTimer);
  fields.Require("profitText", _profitText);
  fields.Require("profitRateText", _profitRateText);
  fields.Require("reciveBtn", _reciveBtn);
  fields.Require("recive2Btn", _recive2Btn);
  fields.Require("fillBtn", _fillBtn);
}

void PopupVip::ShowVipPopup(Vehicle* vehicle, int buffprice, OrderComplete ordercomplete) {
  // Checked before anything is stored, so a car that is no longer waiting leaves the popup's state
  // untouched.
  if (!vehicle || !vehicle->isWaiting) return;

  _orderComplete = std::move(ordercomplete);
  _buffPrice = buffprice;
  _reciveBtn->SetListener(this, &PopupVip::OnClick_Recive);
  _recive2Btn->SetListener(this, &PopupVip::OnClick_ReciveX2);
  _fillBtn->SetListener(this, &PopupVip::OnClick_Fill);
  TakeOrderOf(*vehicle);
  ShowPopup();
  GuideFirstOrder();
}

// The sheet may have waited behind another popup while the car loaded, so it asks for the state of
// the order before it listens for news of it.
void PopupVip::TakeOrderOf(Vehicle& vehicle) {
  _vehicle = &vehicle;
  _tipRate = vehicle.CustomerData().TipRate;
  // A copy, so the price can still be worked out after the car is let go.
  _orderProductList = vehicle.order;
  for (const Line& line : _lines) {
    line.icon->sprite = LoadProductIcon(line.product);
    const int count = vehicle.GetProductCount(line.product);
    // A product that isn't in the order is entered with 0. Its line then counts as complete, since
    // 0 >= 0, and doesn't hold up the order.
    const int ordered = _orderProductList[line.product];
    UpdateVipOderCount(line.product, count, ordered, count >= ordered);
  }
  UpdateVipRemainTimer(vehicle.remainingTime);

  // AddUnique keeps the handlers from being bound twice when the same car's sheet is opened again.
  vehicle.deleVipOrderUI.AddUnique(this, &PopupVip::UpdateVipOderCount);
  vehicle.deleVipOrderTimer.AddUnique(this, &PopupVip::UpdateVipRemainTimer);
  vehicle.onLeaveUnpaid.AddUnique(this, &PopupVip::CloseOrder);
}

void PopupVip::UpdateVipOderCount(int id, int count, int targetcount, bool orderclear) {
  // After an advertisement has filled the order its amounts are frozen, so neither the car's news
  // nor the zeros from OnClick_Fill can change the price.
  if (!_adsFill) _orderProductList[id] = targetcount;
  for (Line& line : _lines) {
    const int ordered = _orderProductList[line.product];
    // With 2 of 5 aboard, a line shows 2 of 5 and isn't clear; once filled by the advertisement it
    // shows 5 of 5. That case redraws every line, the other just the product that changed.
    if (_adsFill) {
      line.Show(ordered, ordered, true);
    } else if (line.product == id) {
      line.Show(count, ordered, orderclear);
    }
  }
  ShowTotals();
}

void PopupVip::ShowTotals() {
  // The amount includes the sale buff, while the percentage below it is the tip alone.
  _profitText->SetText(GetProductPrice(1, true).get_str());
  _profitRateText->SetText(fmt::format("{}%", _tipRate));
  // Either both collecting buttons are shown or the fill button, never a mix, so this has to be
  // settled after the lines are updated.
  _orderClear = std::ranges::all_of(_lines, &Line::isClear);
  _reciveBtn->GetNode().SetActive(_orderClear);
  _recive2Btn->GetNode().SetActive(_orderClear);
  _fillBtn->GetNode().SetActive(!_orderClear);
}

void PopupVip::UpdateVipRemainTimer(float time) {
  _remainTimer->SetText(GameUtil::ConvertTimeToUnit(static_cast<int>(time), false, 2));
}

void PopupVip::GuideFirstOrder() {
  const auto collect = [this](E_TutorialType) {
    // Presses the real button, so that the guided payment goes through OnClick_Recive and its
    // check like any other. Both guide steps are then cleared together.
    _reciveBtn->button->Click();
    TutorialManager::Instance()->ClearTutorial(E_TutorialType::Guide_DisplayBox);
    TutorialManager::Instance()->ClearTutorial(E_TutorialType::Guide_SellBox);
  };
  TutorialManager::Instance()->ShowTutorialUI(
      E_TutorialType::Guide_DisplayBox, &_reciveBtn->GetNode(), true, 0, WhileAlive(this, collect));
}

void PopupVip::OnClick_Recive() {
  if (_orderClear) Pay(1);
}

void PopupVip::OnClick_ReciveX2() {
  if (_orderClear) WatchAdvertisement([this] { Pay(GameConfig::AdsPriceBuff); });
}

void PopupVip::OnClick_Fill() {
  WatchAdvertisement([this] {
    _adsFill = true;
    // The zeros are placeholders: with _adsFill set, the call completes every line from the stored
    // order and refreshes the totals.
    UpdateVipOderCount(0, 0, 0, true);
  });
}

void PopupVip::WatchAdvertisement(std::function<void()> reward) {
  if (!_vehicle) return;
  // The car may leave while the advertisement plays, and CloseOrder then empties _vehicle, so it
  // is checked again before the reward. WhileAlive covers the popup itself.
  const auto onWatched = [this, reward = std::move(reward)] {
    if (_vehicle) reward();
  };
  AdService::Instance()->ShowRewardedAd(ADRewardLogType::Offline2x, WhileAlive(this, onWatched));
}

void PopupVip::Pay(int multiple) {
  if (!_vehicle) return;
  // Copied out because CloseOrder clears it. Closing first also empties _vehicle, so a further
  // call to Pay, even from inside the callback, returns at the top. The price needs only the
  // stored order and rates, which closing leaves in place.
  const OrderComplete orderComplete = _orderComplete;
  CloseOrder();
  if (orderComplete) orderComplete(GetProductPrice(multiple, true));
}

// Also bound to the car's onLeaveUnpaid, where it ends the order without paying. Resetting
// _adsFill lets the next car start from its own counts.
void PopupVip::CloseOrder() {
  _vehicle = nullptr;
  _orderComplete = nullptr;
  _adsFill = false;
  Dismiss();
}

BigInt PopupVip::GetProductPrice(int multiple, bool checkbuff) const {
  BigInt sum;
  for (const auto& [product, count] : _orderProductList) {
    sum += ProductPriceManager::Instance()->GetProductPrice(product, count);
  }
  // The percentages are added, not compounded. For a sum of 1000, a tip of 20 and a buff of 30
  // give a factor of 1.5, so a multiple of 2 pays 3000; without the buff it would be 2400.
  const float rate = _tipRate + (checkbuff ? static_cast<float>(_buffPrice) : 0);
  const float factor = rate / 100 + 1;
  return {sum.get_d() * factor * multiple};
}

}  // namespace qb
