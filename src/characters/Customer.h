#pragma once

#include "characters/Chaser.h"
#include "tables/Table_NPC.h"

namespace qb {

class CatBody;
class Collider;
class FacilityTable;
class Product;
class ProductsBubble;
class SpriteRenderer;

// A cat that walks in, buys at the nearest counter, eats at a table, perhaps dozes off, and leaves.
// Customers are pooled; each keeps the breed that it drew in its first life.
class Customer : public Chaser {
 public:
  void ReadFields(Fields& fields) override;

  // Its visit begins when it has walked to the node.
  void Init(Node* martDoorTransform) override;
  void Kill(bool killByScene) override;

  const Table_NPC_Data& CustomerData() const { return customerData; }
  // Whether it was asleep or not, nobody is on the way to it any more.
  void WakeUp() { IsSleep = IsWakeProcess = false; }

  // It has paid and leaves the counter.
  Event<> customerOutCallback;
  // Its seat and its plate, which the table gives out.
  int currentContainerOrder = 0;
  int currentStackOrder = 0;
  bool IsSleep = false;
  // Somebody is on the way to wake it.
  bool IsWakeProcess = false;

 private:
  friend class Checkout;

  void DrawBreed();
  void OnTouch(Collider& other);
  // The order over its head, which follows it. Null when the pool has none.
  ProductsBubble* TakeBubble();
  void MoveBubble();
  void ReturnBubble();

  Routine RunLifeProcess();
  Routine CalculateProcess();

  // At the table and on the way out (CustomerMeal.cpp).
  Routine MoveTableProcess();
  Routine FindSeat();
  Routine LayTable();
  Routine Eat();
  void ShowEating(Product& product);
  Routine SleepProcess();
  Routine MoveOutProcess();
  void Leave();

  Ref<Node> _bubblePoint;

  Table_NPC_Data customerData;
  Ref<CatBody> _catBody;
  std::vector<Ref<SpriteRenderer>> _eatPictures;
  Ref<ProductsBubble> _customerBubble;
  Ref<FacilityTable> _nextDisplay;
};

}  // namespace qb
