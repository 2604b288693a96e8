/*
 * Keeps the queue of walking customers at a counter, on top of what FacilityTill does. A
 * customer's index in _waitCustomerList is its place, which SortWaitCustomers maps onto the rally
 * points; adding or removing one moves nobody until that method is called. _hasCustomer is raised
 * while the one at the till waits to be served and drops with each removal, which also starts
 * laying the money. The tutorial methods read the same queue and flag to tell which step is active
 * and which product the first sale lacks.
 */
#include "stage/facilities/FacilityCounter.h"

#include <algorithm>

#include "characters/ChaserRallyPoint.h"
#include "characters/Customer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "save/UserData.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/products/Product.h"
#include "stage/products/ProductStacker.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

// Counting what is still on its way to the paws.
bool Holds(const Customer& customer, int kind) {
  return std::ranges::any_of(customer.Hands(), [kind](const ProductStacker* paw) {
    return std::ranges::any_of(paw->StackProducts(), [kind](const Product* product) {
      return product->productIndex == kind;
    });
  });
}

}  // namespace

QB_COMPONENT(FacilityCounter);

void FacilityCounter::ReadFields(Fields& fields) {
  FacilityTill::ReadFields(fields);
  fields.Require("customerRallyPoints", customerRallyPoints);
  // LastCustomerRallyPoint calls back() and SortWaitCustomers computes size() - 1, so both rely on
  // at least one point.
  if (customerRallyPoints.empty()) fields.Fail("needs a place for its queue");
}

void FacilityCounter::InitStacker() {
  InitStacks(TableManager::Facility().GetInputProduct(FacilityTableIndex()));
  UserData& user = *UserData::Instance();
  user._speedCounterBuffCB.Set(this, &FacilityCounter::OnSpeedUpgrade);
  // The field starts with two fixed orders; a player who has already made a sale loses them here.
  if (user.userTutorialData.IsTutorialCleared(E_TutorialType::Guide_SellItem)) {
    _fixedCountSetRemain = 0;
  }
}

MoneyPile::PickupRule FacilityCounter::MoneyRule() {
  return {.beforeBatch = [this] { Money().PopMaxMoneyFirst(); },
          .onBill = [] { ClearTutorial(E_TutorialType::Get_CounterMoney); }};
}

void FacilityCounter::OnProductHandedOver() {
  ClearTutorial(E_TutorialType::Guide_Display, StageLevel());
}

void FacilityCounter::InitProcess() {
  // An unbought counter must not announce its products. PurchasedCB needs no such test.
  if (IsPurchased()) AnnounceProducts();
}

void FacilityCounter::PurchasedCB(bool /*isLoad*/) { AnnounceProducts(); }

void FacilityCounter::AnnounceProducts() const {
  for (const int kind : TableManager::Facility().GetInputProduct(FacilityTableIndex())) {
    GameScene::Instance()->currentStage->OpenedFacilityProduct(kind);
  }
}

void FacilityCounter::OnPurchaseSuccess() {
  FacilityTill::OnPurchaseSuccess();
  ClearTutorial(E_TutorialType::Open_Counter);
}

bool FacilityCounter::GetIstutorialActive(E_TutorialType tutorialType) const {
  if (tutorialType == E_TutorialType::Get_CounterMoney) return Money().HasBills();
  if (tutorialType == E_TutorialType::Guide_SellItem) return _hasCustomer;
  return FacilityTill::GetIstutorialActive(tutorialType);
}

Node* FacilityCounter::LastCustomerRallyPoint() const { return customerRallyPoints.back(); }

RallyPointDir FacilityCounter::LastRallyPointDir() const {
  return FacingAt(LastCustomerRallyPoint());
}

RallyPointDir FacilityCounter::GetRallyPointDir(int order) const {
  // With three points, orders 0 to 2 give a direction, while 3 and the -1 that
  // GetWaitCustomerIndex returns for a stranger give None.
  const bool isPlace = order >= 0 && order < std::ssize(customerRallyPoints);
  return isPlace ? FacingAt(customerRallyPoints[order]) : RallyPointDir::None;
}

void FacilityCounter::AddWaitCustomer(Customer* customer) {
  _waitCustomerList.emplace_back(customer);
}

void FacilityCounter::SortWaitCustomers() {
  for (size_t i = 0; i < _waitCustomerList.size(); ++i) {
    // Customers beyond the last point share it: with 3 points and 5 customers the places are 0, 1,
    // 2, 2, 2.
    Node& place = *customerRallyPoints[std::min(i, customerRallyPoints.size() - 1)];
    _waitCustomerList[i]->SetDestination(place, FacingAt(&place));
  }
}

int FacilityCounter::GetWaitCustomerIndex(const Customer* customer) const {
  const auto place = std::find(_waitCustomerList.begin(), _waitCustomerList.end(), customer);
  return place == _waitCustomerList.end() ? -1
                                          : static_cast<int>(place - _waitCustomerList.begin());
}

void FacilityCounter::RemoveWaitCustomer(const Customer* customer) {
  // Erasing a customer that is not queued changes nothing in the list, yet the flag still drops
  // and the money is still laid.
  std::erase(_waitCustomerList, customer);
  _hasCustomer = false;
  Money().StartLaying(TableManager::Config_Setting().MoneyStackSpeed);
  ClearTutorial(E_TutorialType::Guide_SellItem);
}

int FacilityCounter::TutorialLackingKind() const {
  const Customer* atTill = _waitCustomerList.empty() ? nullptr : _waitCustomerList.front().Get();
  for (const ProductStacker* shelf : ProductsStacker()) {
    const int kind = shelf->CurrentProductIndex;
    // With empty shelves of kinds 1 and 2 and a customer holding kind 1, the first shelf is passed
    // over and 2 is returned.
    if (shelf->TempProductCount() == 0 && !(atTill && Holds(*atTill, kind))) return kind;
  }
  return 0;
}

bool FacilityCounter::GetFixedTargetCount() {
  // Each true uses up one grant, so ask once per customer: from 2 the answers run true, true,
  // false, false.
  if (_fixedCountSetRemain <= 0) return false;
  --_fixedCountSetRemain;
  return true;
}

}  // namespace qb
