#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "characters/IStageAgent.h"
#include "core/VFX_Type.h"
#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "stage/facilities/FacilityDecoration.h"

namespace qb {

class Animator;
class CatBodyManager;
class EffectItem;
class FacilityBase;
class NavMeshAgent;
class PlayerAI;
class ProductsBubble;
class ProductStacker;
class SortingGroup;
struct Table_FacilityUpgrade_Data;

// The player's cat, which outlives every stage. The joystick or auto-play moves it; it carries
// products, pays for facilities, and may ride the cleaner.
class Player : public Component, public IStageAgent {
 public:
  using PaymentCallback = std::function<void(bool isPaid)>;
  using UpgradeCallback =
      std::function<void(const std::vector<Table_FacilityUpgrade_Data>& rows, int level)>;

  void ReadFields(Fields& fields) override;
  // At every stage load.
  void Init();

  // One step: the vector times the cat's speed. It pauses auto-play even when the cat may not move.
  void MoveVector(Vec2 v);
  // The sound of its steps.
  void StartMove();
  void StopMove();
  void SetMovingAnimation(bool isMoving) const;
  void PlayerTriggerAnimation(std::string_view name) const;
  void SetPosition(Vec2 position);
  // The depth of the room that it stands in.
  float GetZPos() const;
  void SetBubblePos(const Node& target) const;
  float CurrentPlayerSpeed() const { return _currentPlayerSpeed; }
  Node& BodyTransform() const { return *bodyTransform; }
  PlayerAI& GetPlayerAI() const;

  const std::vector<Ref<ProductStacker>>& ProductStackers() const { return productStackers; }
  // The first hand that is empty or holds that kind pulls one item. Not while auto-play runs.
  bool TryPop(ProductStacker* source, int productIndex);
  bool IsCarrying(int productIndex) const;
  // Each hand gives one item.
  void Trypush(ProductStacker& target);
  // Stores what the hands hold for the current stage; they call it whenever that changes.
  void SaveStackList() const;

  // One step of paying, if the last was long enough ago (PlayerPayment.cpp).
  void TryPurchase(FacilityBase& interactableObject, const PaymentCallback& moneycb);
  void TryUpgrade(FacilityBase& interactableObject, const PaymentCallback& moneycb,
                  const UpgradeCallback& upradecb);
  void PurchaseExit();
  void UpgradeExit() { PurchaseExit(); }
  static void OnStopPurchasing();

  void EquipVehicle(bool equip);
  bool IsRiding() const { return isSit; }
  void VehicleAnimation();
  void InterActiveWithDecoFacility(FacilityDecoration::FacilityType type);

  // Shows a looping effect on the cat, or starts the one that shows afresh.
  void OnEffect(VFX_Type type);
  void OnEffectPush(VFX_Type type) { effects.erase(type); }

  const std::vector<int>& CurrentRoomIndexes() const override { return _currentRoomIndexes; }
  void OnRoomEnter(int roomOrder) override { _currentRoomIndexes.push_back(roomOrder); }
  void OnRoomExit(int roomOrder) override;

  // Set once a stage has finished loading.
  bool canMove = false;

 private:
  void OnVipPackageChange(const BigInt& amount);
  void OnSpeedBuff(int percent);
  void OnStackBuff(int extra);
  // Puts the stored kinds back into the hands, a box as a full one.
  void LoadLastStackData(const std::vector<int>& kinds);
  // Pays a tenth of the cost off what remains, if a step is due and there is money. Auto-play
  // buys nothing.
  bool PayStep(const BigInt& cost, BigInt& remaining, const PaymentCallback& moneycb);
  void PausePurchasing();
  void AnimateStep();
  void UpdateDepth();
  Routine DoTick();

  Ref<NavMeshAgent> _navMeshAgent;
  std::vector<Ref<ProductStacker>> productStackers;
  Ref<ProductsBubble> _playerBubble;
  Ref<SortingGroup> sortingGroup;
  Ref<Node> bodyTransform;
  Ref<Animator> bodyAnimator;
  Ref<PlayerAI> playerAI;
  Ref<Node> vehicleSpawn;
  Ref<CatBodyManager> catBodyManager;
  // The seconds for which the cat trots on after its last step.
  float walkTime = 0.1f;

  // The cleaner, from the first ride on.
  Ref<Animator> vehicleAnimator;
  std::map<VFX_Type, Ref<EffectItem>> effects;
  std::vector<int> _currentRoomIndexes;
  RoutineHandle _tick;
  float _currentPlayerSpeed = 0;
  float _remainWalkTime = 0;
  // A step is paid when the current one has run down; the tick lowers it.
  float _maxPurchaseCooldown = 0;
  float _currentPurchaseCooldown = 0;
  bool isSit = false;
  // These two: the sound of it is playing.
  bool _isMoving = false;
  bool _isPurchaseStarted = false;
};

}  // namespace qb
