#pragma once

#include <string_view>
#include <vector>

#include "engine/base/BigInt.h"
#include "engine/scene/Component.h"
#include "stage/facilities/ITutorialListener.h"
#include "stage/facilities/MoneyPile.h"
#include "stage/triggers/PlayerSpot.h"
#include "tables/FacilityTables.h"
#include "tables/StageTables.h"

namespace qb {

class Animator;
class ColliderTrigger;
class Player;
class PurchaseBubble;

// Anything that a stage sells: it is hidden, then on offer with a spot into which the player's cat
// pays, then bought. The kinds add their stacks, spots and work through the hooks below.
class FacilityBase : public Component, public ITutorialListener {
 public:
  // A place where a cat does something, under a short name such as "purchase" or "money".
  struct NamedSpot {
    std::string_view name;
    ColliderTrigger* trigger;
  };

  void ReadFields(Fields& fields) override;
  void OnDisable() override;

  // The stage's only way to change the facility's state. isLoad: the player did not just buy it.
  void SetPurchaseCondition(bool isPurchasable, bool isPurchased, bool isLoad, int unlocklevel);
  bool IsPurchased() const { return isPurchased; }
  // Takes effect at the next rebuild of the navigation mesh.
  void SetWalkable(bool isWalkable);
  void ShowPurchaseCameraFocus();
  void opendPositionEvent();
  void SetBlockTrigger(bool isOn) { _blockTrigger = isOn; }

  // The bubble over the purchase spot shows what is still to pay.
  void ShowPurchaseBubble();
  void SetPurchaseBubble(const BigInt& remainCost);
  void SetPurchaseBubble(const BigInt& remainCost, const BigInt& maxCost);

  // Queues the takings of a sale as bills; with checkbuff the player's price buff is added.
  void PushMoney(const BigInt& price, bool checkbuff);
  MoneyPile& Money() { return _money; }
  const MoneyPile& Money() const { return _money; }

  bool GetIstutorialActive(E_TutorialType /*tutorialType*/) const override { return _isInit; }
  Node* TutorialBaseTr() const override { return &GetNode(); }

  int MatchNum() const { return facilityIndex; }
  int StageLevel() const { return stageData.Level; }
  int FacilityTableIndex() const { return stageData.FacilityIndex; }
  const Table_Facility_Data& FacilityData() const;
  E_Facility FacilityType() const { return FacilityData().FacilityType; }
  Node* BodyTransform() const;
  ColliderTrigger* PurchaseTrigger() const;
  Node* PurchaseTransform() const;
  Node& VFXPoint() const;
  // Those that the facility has.
  std::vector<NamedSpot> Spots() const;

  Table_Stage_Data stageData;
  Ref<PurchaseBubble> purchaseBubble;

 protected:
  // The set-up, in this order, when the facility is first shown.
  virtual void InitStacker() {}
  virtual void InitTrigger() {}
  virtual void InitProcess() {}
  virtual void SetPurchaseTrigger();

  // Both run when the facility is bought, and when it is restored as bought.
  virtual void PurchasedCB(bool /*isLoad*/) {}
  virtual void OnPurchaseSuccess() { _purchaseSpot.elapsed = 0; }
  virtual void OnUpgradeSuccess(int level);

  virtual std::vector<NamedSpot> WorkSpots() const { return {}; }

  // The row's time and capacity under an upgrade of that value, of which only the whole part
  // counts.
  float UpgradedTime(float value) const;
  int UpgradedCapacity(float value) const;

  static Player& ThePlayer();
  static void ClearTutorial(E_TutorialType type, int targetLevel = -1);
  // A bubble from the pool, on the floor layer; null when the pool has none.
  static PurchaseBubble* TakeBubble();
  static void ReturnBubble(Ref<PurchaseBubble>& bubble);

  Ref<Animator> processAnimator;
  Ref<ColliderTrigger> purchaseTrigger;
  // The player's price buff, in percent.
  int _salebuff = 0;

 private:
  void InitFacility();
  void ReapplyUpgrades() const;
  void OnOffered(bool isLoad);
  void OnBought(bool isLoad, int unlocklevel);
  void PayStep();
  static void MoneyPush(const Node& endtarget, Node& starttarget);

  int facilityIndex = 0;
  bool isUpgradeAble = false;
  bool defaultWalkable = false;
  Ref<Node> bodyObject;
  Ref<Node> vfxPoint;

  MoneyPile _money{*this};
  PlayerSpot _purchaseSpot;
  bool isPurchased = false;
  // The purchase spot takes no money until the cat has left it.
  bool _blockTrigger = false;
  bool _isInit = false;
};

// The kinds that need nothing of their own: a piece of floor, and a place for a member of staff.
class FacilityExpansion : public FacilityBase {};
class FacilityStaff : public FacilityBase {};

}  // namespace qb
