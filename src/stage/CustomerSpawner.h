#pragma once

#include "engine/scene/Component.h"

namespace qb {

class StageObject;

// Brings a stage's customers in: one after another once the shop can sell, and then one for each
// that has paid.
class CustomerSpawner : public Tracked {
 public:
  explicit CustomerSpawner(StageObject& stage) : _stage(stage) {}

  Routine AddCustomerProcess();
  // One per invite time, until that many and one more have come or are there.
  Routine SpawnCustomers(int maxCustomerCount);
  void SpawnCustomer();
  // True while there is room, that is while fewer than that many customers are about; the name
  // has it the other way round.
  static bool isFull(int maxCustomerCount);

 private:
  bool HasCounter() const;
  Routine Burst(int mostPresent, int lastOrdinal);
  void OnCustomerOut();
  Routine Refill();

  StageObject& _stage;
  // The last kind of product to be announced was food.
  bool _isReady = false;
  RoutineHandle _refill;
};

}  // namespace qb
