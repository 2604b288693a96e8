/*
 * Sends a door's animator its "Open" trigger when the money spot is set up, after a purchase or on
 * request, and drains the facility's pile while the player stands on that spot. All three ways go
 * through SetOpenDoor, which does nothing without an animator.
 */
#include "stage/facilities/Facility_ExitDoor.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "stage/triggers/ColliderTrigger.h"

namespace qb {

QB_COMPONENT(Facility_ExitDoor);

void Facility_ExitDoor::ReadFields(Fields& fields) {
  FacilityBase::ReadFields(fields);
  fields.Read("exitAnimator", exitAnimator);
  fields.Read("moneyTrigger", moneyTrigger);
  fields.Read("donutsThreshold", donutsThreshold);
}

std::vector<FacilityBase::NamedSpot> Facility_ExitDoor::WorkSpots() const {
  return {{"money", moneyTrigger}};
}

void Facility_ExitDoor::InitTrigger() {
  SetOpenDoor();
  const auto payOut = [this] {
    // The elapsed time is not reset, so past the threshold each further call sends a bill. A false
    // from SendBill means that none is left, and the sound and vibration are wound down.
    if (_moneySpot.elapsed >= donutsThreshold && !Money().SendBill())
      Money().TryStopGetMoneyEffect();
  };
  _moneySpot.Attach(moneyTrigger,
                    {.onStand = payOut, .onExit = [this] { Money().OnMoneyTriggerExit(); }});
}

void Facility_ExitDoor::OnPurchaseSuccess() {
  FacilityBase::OnPurchaseSuccess();
  SetOpenDoor();
}

void Facility_ExitDoor::SetOpenDoorTrigger(bool isOpened) {
  if (isOpened) SetOpenDoor();
}

void Facility_ExitDoor::SetOpenDoor() {
  if (exitAnimator) exitAnimator->SetTrigger("Open");
}

}  // namespace qb
