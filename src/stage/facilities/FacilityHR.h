#pragma once

#include <vector>

#include "stage/facilities/FacilityBase.h"
#include "tables/BuffTables.h"

namespace qb {

class PopupBase;

// The staff office: the upgrade screen is open while the player's cat stands at its desk.
class FacilityHR : public FacilityBase {
 public:
  void ReadFields(Fields& fields) override;
  void InitTrigger() override;

 protected:
  void PurchasedCB(bool isLoad) override;
  std::vector<NamedSpot> WorkSpots() const override;

 private:
  void OnDeskEnter();
  void OnDeskExit();
  bool IsTutorialHoldingPopup() const;

  std::vector<Ref<Node>> staffRallyPoints;
  Ref<ColliderTrigger> hrUpgradeTrigger;
  E_BuffTarget buffTarget = E_BuffTarget::Staff;

  PlayerSpot _deskSpot;
  Ref<PopupBase> popupUpgradePopup;
  // The purchase has just opened the screen, so the next step to the desk does not.
  bool isFirstOpen = false;
};

}  // namespace qb
