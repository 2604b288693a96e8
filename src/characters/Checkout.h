#pragma once

#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace qb {

class Customer;
class FacilityCounter;
class FacilityTable;
class ProductsBubble;
class ProductStacker;

// One customer's time at a counter: it queues, takes its order piece by piece while somebody works
// the till, pays for each piece, and leaves once it has everything and a seat is free.
class Checkout {
 public:
  Checkout(Customer& customer, FacilityCounter& counter);

  Routine Run();

 private:
  void DrawOrder();
  void PrepareBubble();
  Routine TakeOrder();
  bool IsBeingServed();
  Routine Serve(Ref<ProductStacker> hand);
  bool TryTake(ProductStacker& hand, ProductStacker& shelf);
  void SetCalculating(bool isCalculating);
  void Leave();

  Customer& _customer;
  Ref<FacilityCounter> _counter;
  Ref<ProductsBubble> _bubble;
  // By kind: what it wants, and what it has taken.
  std::map<int, int> _targetCount;
  std::map<int, int> _pushCount;
  // Seconds since the last piece.
  float _calculateCoolTime = 0;
  // The cashier is shown at work.
  bool _isCalculating = false;
};

// The bought tables that have a free seat, in purchase order.
std::vector<Ref<FacilityTable>> TablesWithRoom();

}  // namespace qb
