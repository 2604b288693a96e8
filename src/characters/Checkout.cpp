/*
 * Takes one customer through the counter in a single routine: join the line, draw an order,
 * collect it piece by piece, paying for each, and leave. _targetCount holds the order and
 * _pushCount what has been taken so far, both by kind of product. The line is sorted again after
 * the customer joins and after it leaves, and only the first in it is served. Serving ends when
 * the order has arrived in the hands and a table has room.
 */
#include "characters/Checkout.h"

#include "characters/Customer.h"
#include "core/GameConfig.h"
#include "core/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "save/UserData.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/facilities/FacilityCounter.h"
#include "stage/facilities/FacilityTable.h"
#include "stage/products/ProductPriceManager.h"
#include "stage/products/ProductStacker.h"
#include "ui/bubbles/ProductsBubble.h"

namespace qb {

// Needs a loaded stage. Nothing is reserved, so a place listed here may be gone by the time the
// caller wants it.
std::vector<Ref<FacilityTable>> TablesWithRoom() {
  const StageObject& stage = *GameScene::Instance()->currentStage;
  std::vector<Ref<FacilityTable>> tables;
  for (FacilityTable* table : stage.GetPurchasedFacilitys<FacilityTable>(E_Facility::Table)) {
    if (table->RemainTableCount() > 0) tables.emplace_back(table);
  }
  return tables;
}

Checkout::Checkout(Customer& customer, FacilityCounter& counter)
    : _customer(customer), _counter(&counter) {}

Routine Checkout::Run() {
  _customer.SetDestination(*_counter->LastCustomerRallyPoint(), _counter->LastRallyPointDir());
  co_await NextFrame{};
  _counter->AddWaitCustomer(&_customer);
  _counter->SortWaitCustomers();
  DrawOrder();
  co_await Seconds{Chaser::kTick};

  PrepareBubble();
  co_await TakeOrder();
  Leave();
}

// Ends when the customer holds all of it and a seat is free.
Routine Checkout::TakeOrder() {
  // Starting from the full time makes the first piece due without a wait.
  _calculateCoolTime = _counter->ProcessTime();
  const std::vector<Ref<ProductStacker>>& hands = _customer.Hands();
  // The hands take turns; one that has its share passes without a wait, unless all of them do.
  for (size_t turn = 0, passes = 0;; ++turn) {
    ProductStacker* hand = hands[turn % hands.size()];
    const int kind = hand->CurrentProductIndex;
    if (IsBeingServed()) {
      // This compares what has landed in the hands, while _pushCount goes up as soon as a piece is
      // taken, so it may come true only some ticks after the last one.
      if (Chaser::IsMatchCurrentStack(hands, _targetCount)) {
        SetCalculating(false);
        // With no seat free, the customer keeps its place at the head of the line and looks again
        // every tick.
        if (!TablesWithRoom().empty()) co_return;
        if (_bubble) _bubble->SetProductEcts(true);
      } else if (_pushCount[kind] < _targetCount[kind]) {
        co_await Serve(hand);
      } else if (++passes < hands.size()) {
        continue;
      }
    }
    passes = 0;
    co_await Seconds{Chaser::kTick};
  }
}

void Checkout::DrawOrder() {
  const int least = _customer.CustomerData().MinStack;
  const int limit = _customer.Hands().front()->maxProductCount;
  // Both references stay valid, because a std::map doesn't move its entries when another is added.
  int& food = _targetCount[GameConfig::PizzaIndex] = Random::Range(least, limit);
  int& drinks = _targetCount[GameConfig::CokeIndex] = Random::Range(least, limit);
  // Empty hands would match an order for nothing, so it becomes one piece of either kind.
  if (food == 0 && drinks == 0) (Random::Range(0, 2) == 1 ? drinks : food) = 1;

  const UserTutorialData& tutorial = UserData::Instance()->userTutorialData;
  // Until the selling tutorial is cleared, the draw gives way to one of each.
  if (!tutorial.IsTutorialCleared(E_TutorialType::Guide_SellItem)) food = drinks = 1;
}

// It stays hidden until the customer is first in line.
void Checkout::PrepareBubble() {
  _bubble = _customer.TakeBubble();
  if (!_bubble) return;

  std::vector<int> counts;
  std::vector<int> kinds;
  for (const auto [kind, count] : _targetCount) {
    counts.push_back(count);
    kinds.push_back(kind);
  }
  _bubble->SetProductList(counts, kinds);
  _bubble->GetNode().SetActive(false);
}

bool Checkout::IsBeingServed() {
  if (_customer.IsMoving() || _counter->GetWaitCustomerIndex(&_customer) != 0) return false;
  // Shown before the counter is asked, so the order can be seen even while it can't be served.
  if (_bubble) _bubble->GetNode().SetActive(true);
  if (_counter->CanCalculate()) return true;

  _counter->OnCustomerWaiting();
  return false;
}

// However many pieces of a kind are ordered, together they take the counter's time.
Routine Checkout::Serve(Ref<ProductStacker> hand) {
  const int kind = hand->CurrentProductIndex;
  // With 2 seconds for 4 pieces, one falls due every 0.5 seconds. The divisor is above zero, since
  // TakeOrder comes here only while fewer pieces have been taken than ordered.
  const bool isDue =
      _calculateCoolTime >= _counter->ProcessTime() / static_cast<float>(_targetCount[kind]);
  for (ProductStacker* shelf : _counter->ProductsStacker()) {
    // Looked at anew for each shelf, as a piece from the one before may have completed the share.
    const bool wantsMore = _pushCount[kind] < _targetCount[kind];
    if (isDue && wantsMore && TryTake(*hand, *shelf)) co_await Seconds{Chaser::kTick};
    hand->currentPushCooltime += Chaser::kTick;
    _calculateCoolTime += Chaser::kTick;
  }
}

bool Checkout::TryTake(ProductStacker& hand, ProductStacker& shelf) {
  const int kind = hand.CurrentProductIndex;
  // A shelf of another kind has not run out of anything.
  if (shelf.CurrentProductIndex != kind) return false;

  // Only an empty shelf ends the cashier's work; after any other refusal it stays as it was.
  const auto onResult = [this](ProductStacker::Result result) {
    if (result == ProductStacker::Result::Empty) SetCalculating(false);
  };
  if (!hand.TryPop(&shelf, onResult)) return false;

  ++_pushCount[kind];
  if (_bubble) _bubble->ChangeCurrentCount(_pushCount[kind], kind);
  _counter->PushMoney(ProductPriceManager::Instance()->GetProductPrice(kind, 1), true);
  _calculateCoolTime = 0;
  SoundManager::Instance()->PlaySFX(SFXType::SFX_Cashier_Scan, &_customer.BodyTransform());
  SetCalculating(true);
  return true;
}

void Checkout::SetCalculating(bool isCalculating) {
  // The events are raised only on a change, so a run of scans starts the cashier's work once.
  if (std::exchange(_isCalculating, isCalculating) == isCalculating) return;
  (isCalculating ? _counter->cashierWorkStart : _counter->cashierWorkEnd).Raise();
}

void Checkout::Leave() {
  // Leaves the line before the sort, which then deals only with those who remain. The callback
  // comes last, when the counter and the bubble are done with.
  _counter->RemoveWaitCustomer(&_customer);
  _counter->SortWaitCustomers();
  _customer.ReturnBubble();
  SoundManager::Instance()->PlaySFX(SFXType::SFX_Cashier_Force, &_customer.BodyTransform());
  _customer.customerOutCallback.Raise();
}

}  // namespace qb
