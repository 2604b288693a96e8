#pragma once

#include "stage/facilities/FacilityBase.h"

namespace qb {

class Collider;

// The main gate. The player's cat opens it by standing on its spot, and it then pays the stage's
// start money. Its barrier lets the cat through only until the first bill is picked up.
class Facility_Exit : public FacilityBase {
 public:
  void ReadFields(Fields& fields) override;
  void OnDisable() override;
  bool GetIstutorialActive(E_TutorialType tutorialType) const override;

  bool IsOpened() const { return _isOpened; }

 protected:
  void InitTrigger() override;
  // The gate costs patience, not money.
  void SetPurchaseTrigger() override {}
  std::vector<NamedSpot> WorkSpots() const override;

 private:
  void SetOpenDoorTrigger(bool isOpened);
  void TryOpenDoor();
  void OpenDoorExit();
  void OnOpenDoorSuccess();
  void SetOpenDoor();

  void SetGetMoneyTrigger(bool isGetMoneyComplete);
  void ShowPlayerStartMoney();
  void OnBillPickedUp();
  static void OnSpotEmpty();
  void SetGetMoneyComplete() { SetPassable(false); }
  void SetPassable(bool isPassable);

  Ref<Animator> exitAnimator;
  Ref<ColliderTrigger> moneyTrigger;
  Ref<Collider> playerBlockCollider;

  PlayerSpot _openingSpot;
  Ref<PurchaseBubble> _unlockBubble;
  bool _isOpened = false;
  bool _isOpeningStarted = false;
  // Frames of standing that are still needed.
  int _remainOpenCost = 0;
};

}  // namespace qb
