#pragma once

#include "stage/facilities/FacilityTill.h"
#include "stage/facilities/Vehicle.h"

namespace qb {

class ProductVipBubble;

// The drive-through. Every so often a car pulls up with an order and waits a while. When the
// player's cat steps to the till the car loads what the counter holds, and the order sheet opens.
class FacilityVehicleCounter : public FacilityTill {
 public:
  void ReadFields(Fields& fields) override;
  void OnDisable() override;
  bool GetIstutorialActive(E_TutorialType tutorialType) const override;

  // Calls a car, or sends the one that is there away, paid or not.
  void CustomerInOut(bool isIn, bool ordercomplete);
  // The car on the lane, moving or not.
  Vehicle* CurrentVehicle() const { return _currentVehicle; }
  // The car has reached its stop.
  bool IsMoveComplete() const { return _isMoveComplete; }
  bool IsVehicleCustomerIn() const { return _isVehicleCustomerIn; }
  const Vehicle::Order& TargetCount() const { return _targetCount; }
  bool CheckOrderComplete() const;

 protected:
  void InitStacker() override;
  void InitProcess() override;
  void PurchasedCB(bool isLoad) override;
  void OnPurchaseSuccess() override;
  MoneyPile::PickupRule MoneyRule() override { return {.restartsRampOnEachVisit = false}; }
  void OnProductHandedOver() override;
  void OnPlayerAtTill() override;

 private:
  Routine co_VehicleCustomer();
  void ShowRemainingTime(float seconds) const;
  bool TakeVehicle();
  void DrawOrder();
  void EnterProcess();
  void OnArrival();
  Routine ExitProcess(bool reward);
  void PayOrder(const BigInt& amount);
  void ReturnOrderBubble();

  Ref<Node> spawnTransform;
  Ref<Node> targetTransform;
  Ref<Node> exitTransform;
  Ref<Node> vechicleSpawnParents;

  Ref<Vehicle> _currentVehicle;
  Ref<ProductVipBubble> _vipBubble;
  Vehicle::Order _targetCount;
  bool _isVehicleCustomerIn = false;
  bool _isMoveComplete = false;
  RoutineHandle co_VechicleCustomerInOut;
  RoutineHandle co_VechiclePop;
  RoutineHandle _departure;
};

}  // namespace qb
