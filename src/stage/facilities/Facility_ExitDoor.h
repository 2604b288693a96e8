#pragma once

#include "stage/facilities/FacilityBase.h"

namespace qb {

// A door that is bought like any facility, with a money spot that pays out one bill a frame.
class Facility_ExitDoor : public FacilityBase {
 public:
  void ReadFields(Fields& fields) override;

  void SetOpenDoorTrigger(bool isOpened);

 protected:
  void InitTrigger() override;
  void OnPurchaseSuccess() override;
  std::vector<NamedSpot> WorkSpots() const override;

 private:
  void SetOpenDoor();

  Ref<Animator> exitAnimator;
  Ref<ColliderTrigger> moneyTrigger;
  // Seconds on the money spot before the first bill.
  float donutsThreshold = 0.1f;

  PlayerSpot _moneySpot;
};

}  // namespace qb
