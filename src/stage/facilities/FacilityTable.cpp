/*
 * Seats customers at a table and turns what they have eaten into tips. InitStacker sizes
 * _isSeatTaken from the rally points, so it has to run before the first customer is seated.
 * AddWaitCustomer then stores a seat and a plate index on the customer, and RemoveWaitCustomer
 * reads that seat index back to free it. Tips gather through CounterPop while the diners eat, and
 * laying them out starts when a customer leaves.
 */
#include "stage/facilities/FacilityTable.h"

#include <algorithm>

#include "characters/ChaserRallyPoint.h"
#include "characters/Customer.h"
#include "core/GameConfig.h"
#include "engine/base/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "stage/products/Product.h"
#include "stage/products/ProductPriceManager.h"
#include "stage/products/ProductStacker.h"
#include "stage/triggers/ColliderTrigger.h"
#include "tables/TableManager.h"

namespace qb {

QB_COMPONENT(FacilityTable);

void FacilityTable::ReadFields(Fields& fields) {
  FacilityBase::ReadFields(fields);
  fields.Require("productStacker", productStacker);
  fields.Require("RallyPoint", RallyPoint);
  if (productStacker.empty() || RallyPoint.empty()) fields.Fail("needs a plate and a seat");
  fields.Read("moneyTrigger", moneyTrigger);
}

std::vector<FacilityBase::NamedSpot> FacilityTable::WorkSpots() const {
  return {{"money", moneyTrigger}};
}

// The plates are not initialised, which leaves them without a cool-down.
void FacilityTable::InitStacker() {
  _isSeatTaken.assign(RallyPoint.size(), false);
  TableOccupied = false;
  // ReadFields fails on an empty list of plates, which is what lets the loop compare with front().
  for (ProductStacker* plate : productStacker) {
    const bool isFirst = plate == productStacker.front();
    plate->CurrentProductIndex = isFirst ? GameConfig::PizzaIndex : GameConfig::CokeIndex;
    plate->maxProductCount = TableManager::Config_Setting().ProductStackMaxCounter;
  }
  Money().InitCounterStack();
}

void FacilityTable::InitTrigger() { Money().AttachSpot(moneyTrigger, {}); }

void FacilityTable::OnPurchaseSuccess() {
  FacilityBase::OnPurchaseSuccess();
  // The capacity picks which tutorial step is cleared. Any other size, 3 for instance, clears
  // none.
  switch (FacilityData().CustomerCapacity) {
    case 1: return ClearTutorial(E_TutorialType::Open_Table_1, StageLevel());
    case 2: return ClearTutorial(E_TutorialType::Open_Table_2, StageLevel());
    case 4: return ClearTutorial(E_TutorialType::Open_Table_4, StageLevel());
    default: return;
  }
}

int FacilityTable::RemainTableCount() const {
  return static_cast<int>(std::count(_isSeatTaken.begin(), _isSeatTaken.end(), false));
}

int FacilityTable::AddWaitCustomer(Customer* customer) {
  const int seats = static_cast<int>(_isSeatTaken.size());
  const int plates = static_cast<int>(productStacker.size());
  // The lowest free seat goes first. On a full table a random seat is shared, so the caller gets a
  // valid index either way.
  const auto free = std::find(_isSeatTaken.begin(), _isSeatTaken.end(), false);
  const int seat = free != _isSeatTaken.end() ? static_cast<int>(free - _isSeatTaken.begin())
                                              : Random::Range(0, seats);
  _isSeatTaken[seat] = true;
  // Freeing a seat later does not clear this flag again.
  if (RemainTableCount() == 0) TableOccupied = true;

  customer->currentContainerOrder = seat;
  // With a plate for each seat the indices match; otherwise neighbours share one. With 4 seats and
  // 2 plates, seats 0 and 1 get plate 0, seats 2 and 3 get plate 1. With 4 seats and 1 plate, seat
  // 3 works out at 1 and is capped to 0.
  customer->currentStackOrder = std::min(plates >= seats ? seat : seat / 2, plates - 1);
  return seat;
}

void FacilityTable::RemoveWaitCustomer(const Customer* customer) {
  if (!customer) return;
  Money().StartLaying(TableManager::Config_Setting().MoneyStackSpeed);
  // The index has to be the one AddWaitCustomer stored, as at() throws for one outside the seats.
  _isSeatTaken.at(customer->currentContainerOrder) = false;
}

void FacilityTable::CounterPop(Product* product, std::function<void()> completecb) {
  if (!product) return;
  // Any move still running on the product is finished first, so that two tweens don't pull at its
  // position.
  Tween::CompleteAll(product->GetNode());
  Tween::LocalMove(product->GetNode(), Vec3(0), 0.1f)
      .OnComplete(this, [this, product, completecb = std::move(completecb)] {
        PushMoney(ProductPriceManager::Instance()->GetProductPrice(GameConfig::MoneyIndex, true),
                  false);
        // The product is gone before completecb runs, so the callback must not touch it.
        product->Kill();
        if (completecb) completecb();
      });
}

Node* FacilityTable::GetRallyPoint(int order) const {
  return order >= 0 && order < std::ssize(RallyPoint) ? RallyPoint[order].Get() : nullptr;
}

RallyPointDir FacilityTable::GetRallyPointDir(int order) const {
  return FacingAt(GetRallyPoint(order));
}

}  // namespace qb
