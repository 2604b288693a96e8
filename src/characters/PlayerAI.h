#pragma once

#include "characters/Carrier.h"

namespace qb {

class Player;

// Auto-play: it walks the player's cat, with that cat's own hands, like a stocker that never tires
// and throws nothing away. The joystick pauses it, and only switching it off and on resumes it.
class PlayerAI : public Carrier {
 public:
  PlayerAI() : Carrier(SupplyPlan::Scope::AutoPlay) {}

  void ReadFields(Fields& fields) override;
  // At every stage load, with the place where the cat waits.
  void InitData(Node& waitPoint);
  // Starts its plan afresh from what the stage has now.
  void UpdateAIInfo();

  bool IsAuto() const { return _isAuto; }
  void SetIsAuto(bool isAuto);
  bool IsAutoPause() const { return _isAutoPause; }
  // A pause stops the cat where it is.
  void SetIsAutoPause(bool isPaused);
  // On, and not paused.
  bool IsRunning() const { return _isAuto && !_isAutoPause; }

  // With the new IsAuto.
  Event<bool> OnAutoActive;

 private:
  bool IsInterrupted() const override { return _isAutoPause; }
  ProductStacker& HandToFill(int kind) override;
  void OnPulled(ProductStacker& hand, int kind) override;

  void RefreshProduct(int /*productIndex*/) { UpdateAIInfo(); }
  void ActiveAuto(bool isAuto);
  Routine AutoProcess();
  void HandBack(Vec2 nudge) const;

  Ref<Player> player;

  RoutineHandle _currentAutoProcess;
  bool _isAuto = false;
  bool _isAutoPause = true;
  bool _isSetUp = false;
};

}  // namespace qb
