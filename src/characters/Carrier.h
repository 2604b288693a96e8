#pragma once

#include "characters/Chaser.h"
#include "characters/SupplyPlan.h"

namespace qb {

class Customer;

// A walker that keeps the counters stocked, as a stocker and auto-play both do. In one round it
// fetches one kind of product, delivers it, and wakes one sleeping customer.
class Carrier : public Chaser {
 protected:
  explicit Carrier(SupplyPlan::Scope scope) : _plan(scope) {}

  // Waits until there is something to serve and no popup is open.
  Until UntilReadyForRound() const;
  Routine Round();
  // After a round has been cut off: gives up the source and the sleeper that it had claimed.
  void AbandonRound();

  void WalkTo(const ProductStacker& stack);
  void WalkHome();

  // Whether to drop what it is doing.
  virtual bool IsInterrupted() const { return false; }
  // In whose name sources are reserved, if they are.
  virtual Staff* Reserver() { return nullptr; }
  virtual ProductStacker& HandToFill(int /*kind*/) { return *productStacker.front(); }
  // Null when none holds that kind.
  virtual ProductStacker* HandToEmpty(int kind);
  virtual void OnPulled(ProductStacker& /*hand*/, int /*kind*/) {}
  // What becomes of a load for which the target has no room.
  virtual Routine HandleSurplus() { co_return; }

  SupplyPlan _plan;
  // Where it goes with empty hands.
  Ref<Node> _staffWaitPoint;
  // Its patience: the seconds that it waits for room or for products.
  float _waitTime = 0;

 private:
  Routine PopProcess();
  Routine PushProcess();
  Routine WakeupProcess();
  int GetPopCount() const;
  static Customer* GetWakeupCustomer();

  Ref<Customer> _sleeper;
};

}  // namespace qb
