#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "tables/Table_NPC.h"

namespace qb {

class CatBody;
class ProductStacker;
class SortingGroup;

// A VIP's car at the drive-through. It loads its order from the counter and tells the order sheet
// how that is going.
class Vehicle : public Component {
 public:
  // How many of each kind.
  using Order = std::map<int, int>;

  void ReadFields(Fields& fields) override;

  void Init(const Table_NPC_Data& row);
  // Returns the car and its load to their pools.
  void Kill();

  // Loads what the counter's stacks hold of the order; popcb gets each kind with the count aboard.
  Routine TryPopToVehicle(std::vector<Ref<ProductStacker>> counterStacks,
                          std::function<void(int kind, int count)> popcb);
  int GetProductCount(int index) const;
  // Takes the load out of the game.
  void UnloadProducts();

  const Table_NPC_Data& CustomerData() const { return customerData; }
  Node& BubblePos() const;
  void SortByHeight();

  // It stands at the counter and has not paid. An order sheet is good only for as long as that.
  bool isWaiting = false;
  // What it came for, and the seconds that it will still wait.
  Order order;
  float remainingTime = 0;
  // Kind, count aboard, count ordered, and whether that kind is complete.
  Event<int, int, int, bool> deleVipOrderUI;
  // The seconds that are left.
  Event<float> deleVipOrderTimer;
  // It gives up and drives off.
  Event<> onLeaveUnpaid;

 private:
  Routine LoadKind(Ref<ProductStacker> counterStack, int target);
  void ReportProgress(int kind);

  std::vector<Ref<ProductStacker>> riderStackers;
  Ref<CatBody> _catBody;
  Ref<SortingGroup> _sortingGroup;
  Ref<Node> _bubblePos;
  Table_NPC_Data customerData;
};

// For the stacks of a car or a drive-through: the first holds boxes, the others drinks.
std::vector<int> DriveThroughKinds(size_t stackCount);

}  // namespace qb
