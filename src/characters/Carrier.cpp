/*
 * Runs a delivery round as a chain of routines that share one plan: choose a source and a target,
 * fill a hand, empty it at the target, then wake a sleeper. Fetching and delivering look again
 * after their waits whether the work is still wanted, and end early if not, whereupon the round
 * goes on to its next step. A round that is cut off from outside never reaches its own end, so
 * AbandonRound has to follow.
 */
#include "characters/Carrier.h"

#include <algorithm>

#include "characters/Customer.h"
#include "engine/scene/Node.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/products/ProductStacker.h"
#include "ui/popups/PopupManager.h"

namespace qb {
namespace {

// Seconds that run down a tick at a time.
class Patience {
 public:
  // Whole ticks are counted and multiplied, so no rounding error adds up. With 0.5 seconds, Spend
  // answers true four times and false the fifth, since 5 * 0.1 is no longer below 0.5.
  explicit Patience(float seconds) : _seconds(seconds) {}

  void Restore() { _ticks = 0; }
  // Answers whether any is left.
  bool Spend() { return static_cast<float>(++_ticks) * Chaser::kTick < _seconds; }

 private:
  float _seconds;
  int _ticks = 0;
};

}  // namespace

Until Carrier::UntilReadyForRound() const {
  return Until([this] { return _plan.Kind() > 0 && !PopupManager::Instance()->IsPopup(); });
}

Routine Carrier::Round() {
  // Listeners left from an earlier walk would otherwise hear this round's arrivals.
  destinationReachedEvent.Clear();
  _plan.FindPopStacker(Reserver());
  _plan.FindPushStacker();
  co_await PopProcess();
  co_await PushProcess();
  co_await WakeupProcess();
  _plan.EndRound();
}

void Carrier::AbandonRound() {
  _plan.EndRound();
  // Left set, the flag would make GetWakeupCustomer pass this customer over.
  if (_sleeper) _sleeper->IsWakeProcess = false;
  _sleeper = nullptr;
}

void Carrier::WalkTo(const ProductStacker& stack) {
  const Node* point = stack.StaffRallyPoint();
  SetDestination(point ? *point : stack.GetNode(), stack.StaffRallyPointDirection());
}

void Carrier::WalkHome() {
  if (_staffWaitPoint) SetDestination(*_staffWaitPoint, RallyPointDir::None);
}

ProductStacker* Carrier::HandToEmpty(int kind) {
  for (ProductStacker* hand : productStacker) {
    if (hand->Peek(kind)) return hand;
  }
  return nullptr;
}

// No more than the target has room for. A new plan in the middle of a round leaves no target.
int Carrier::GetPopCount() const {
  const ProductStacker* target = _plan.Target();
  if (!target) return 0;
  // A hand for 4 and a target for 10 that counts 8 already give min(4, 10 - 8) = 2.
  return std::min(productStacker.front()->maxProductCount,
                  target->maxProductCount - target->TempProductCount());
}

Routine Carrier::PopProcess() {
  const auto isOff = [this] { return IsInterrupted() || !_plan.Source() || !_plan.Target(); };
  Patience patience(_waitTime);
  while (!isOff() && _plan.Target()->IsMax()) {
    // Patience runs down only while the cat stands still; time spent walking is free.
    if (!IsMoving() && !patience.Spend()) co_return;
    co_await Seconds{kTick};
  }
  if (isOff()) co_return;

  const int kind = _plan.Kind();
  WalkTo(*_plan.Source());
  ProductStacker& hand = HandToFill(kind);
  patience.Restore();
  // The limit is worked out anew on each pass, as the target may fill up meanwhile. It falls to 0
  // if the plan loses its target, which ends the loop.
  while (hand.TempProductCount() < GetPopCount()) {
    co_await UntilStopped();
    if (isOff()) break;

    if (_plan.Source()->TempProductCount() <= 0) {
      const ProductStacker* dry = _plan.Source();
      // The search may settle on the same dry stack again. Then the cat stays where it is and its
      // patience runs down.
      _plan.FindPopStacker(Reserver());
      if (_plan.Source() != dry) WalkTo(*_plan.Source());
      if (!patience.Spend()) co_return;
    } else if (hand.TryPop(_plan.Source())) {
      OnPulled(hand, kind);
      patience.Restore();
    } else if (!patience.Spend()) {
      co_return;
    }
    hand.currentPushCooltime += kTick;
    co_await Seconds{kTick};
  }
  _plan.Unreserve();
}

Routine Carrier::PushProcess() {
  // Held apart from the plan, so that a new plan in mid-delivery doesn't change where this load
  // goes.
  const Ref<ProductStacker> target = _plan.Target();
  if (IsInterrupted() || !target) co_return;
  const int kind = target->CurrentProductIndex;
  const Ref<ProductStacker> hand = HandToEmpty(kind);
  if (!hand) co_return;

  WalkTo(*target);
  while (true) {
    co_await UntilStopped();
    if (IsInterrupted() || !hand->Peek(kind)) break;
    if (target->IsMax()) {
      // The surplus handler decides where the cat goes next, so the walk home below is skipped.
      co_await HandleSurplus();
      co_return;
    }

    hand->TryPush(target, true);
    GameScene::Instance()->currentStage->OpenedFacilityProduct(kind);
    hand->currentPopCooltime += kTick;
    if (hand->TempProductCount() <= 0) break;
    co_await Seconds{kTick};
  }
  if (!IsInterrupted() && hand->TempProductCount() <= 0) WalkHome();
}

Customer* Carrier::GetWakeupCustomer() {
  for (Customer* customer : GameScene::Instance()->currentCustomers) {
    // A sleeper that another walker has claimed is passed over, so two don't set out for the same
    // one.
    if (customer->IsSleep && !customer->IsWakeProcess) return customer;
  }
  return nullptr;
}

Routine Carrier::WakeupProcess() {
  co_await Seconds{kTick};
  _sleeper = IsInterrupted() ? nullptr : GetWakeupCustomer();
  if (!_sleeper) co_return;

  _sleeper->IsWakeProcess = true;
  SetDestination(_sleeper->GetNode(), RallyPointDir::None);
  co_await UntilStopped();
  // The claim is dropped before WakeUp runs, so a cut-off during the last wait leaves AbandonRound
  // nothing to reset.
  std::exchange(_sleeper, nullptr)->WakeUp();
  co_await Seconds{1};
}

}  // namespace qb
