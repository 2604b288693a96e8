#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/base/BigInt.h"
#include "engine/scene/Component.h"
#include "stage/triggers/PlayerSpot.h"

namespace qb {

class FacilityBase;
class Product;
class ProductStacker;

// The takings of one facility on their way to the player: queued as bills at a sale, laid on the
// stack one by one, flown to the cat that stands on the money spot, and credited on arrival. From
// the sale to the arrival a bill is counted in the stage record, so that a restart brings it back.
class MoneyPile : public Tracked {
 public:
  // How a kind of facility differs at its money spot.
  struct PickupRule {
    bool restartsRampOnEachVisit = true;
    std::function<void()> beforeBatch;
    std::function<void()> onBill;
    std::function<void()> onEmpty;
  };

  // About one bill for each `rate`, and never more than 1,000; together they are worth the price.
  static std::vector<BigInt> SplitIntoBills(const BigInt& price, int rate);

  explicit MoneyPile(FacilityBase& facility) : _facility(facility) {}

  void ReadFields(Fields& fields);
  // Null for a facility that takes no money.
  ProductStacker* Stacker() const;
  bool HasBills() const;
  // What has been taken and not yet credited.
  const BigInt& Value() const { return _total.value; }

  // Makes the stack a counter's: in rows of the facility's height, and drawn only so high.
  void InitCounterStack();
  // Puts back the bills that the stage record remembers.
  void CheckRemainStackMoney();

  void Queue(const BigInt& price);
  // Starts laying the queued bills on the stack, one every so many seconds.
  void StartLaying(float moneyspeed);
  Routine MoneyPush(float moneyspeed);

  // The longer the cat stands on the spot, the more bills it picks up at a time.
  void AttachSpot(ColliderTrigger* moneyTrigger, PickupRule rule);
  // Sends the top bill to the player; false when there is none.
  bool SendBill();
  // Sends every bill, one a frame.
  Routine MoneyPop();
  // Credits at once the bills that lie above the height to which the stack is drawn.
  void PopMaxMoneyFirst();
  bool IsPoping() const { return !_flying.empty(); }

  void TryStopGetMoneyEffect();
  void StopGetMoneyEffect();
  void OnMoneyTriggerExit();
  // When the stage goes: bills in the air are dropped uncredited, and stay in its record.
  void Abandon();

 private:
  // Some bills, and what they are worth together.
  struct Wad {
    BigInt value;
    int count = 0;
  };

  void MoneyInit(int count, const BigInt& price);
  bool IsStackFull() const;
  Product* TakeTopBill();
  void PickUpBatch();
  void Fly(Product& bill);
  void ApplyGoodsPop(const Wad& wad, bool isFirst);
  void Record(const BigInt& valueChange, int countChange);
  Routine IMoneyGetSFXRoutine();

  FacilityBase& _facility;
  Ref<Node> moneyTransform;
  Ref<ProductStacker> moneyStacker;
  float moneyHeight = 0.1f;

  std::deque<BigInt> _processingMoney;
  std::vector<Ref<Product>> _flying;
  // Every bill that is not credited yet, wherever it is.
  Wad _total;
  // Those that would lie above the height to which the stack is drawn. They are only counted, so
  // that a shop left to itself does not fill up with objects.
  Wad _overflow;

  PlayerSpot _spot;
  PickupRule _rule;
  // The bills that go at a time, rounded up.
  float moneysDivThreshold = 0;
  bool _isPopingStarted = false;
  RoutineHandle _moneySoundRoutine;
};

}  // namespace qb
