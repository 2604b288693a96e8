#pragma once

#include "engine/base/Event.h"
#include "stage/facilities/FacilityBase.h"

namespace qb {

class DonutsBox;
class ProductStacker;

// The packaging machine. While the player's cat or a packer works it, the pizzas of its input stack
// go into boxes on its output stack.
class FacilityPackageMaker : public FacilityBase {
 public:
  void ReadFields(Fields& fields) override;

  ProductStacker* InputStackers() const;
  ProductStacker* OutputStacker() const;
  float ProcessTime() const { return processTime; }
  // Whether somebody works the machine; its animation follows the answer.
  bool CanBoxingDonuts();
  bool CanMake();

  // A packer has been given this machine.
  bool hasStaff = false;
  Event<> makerWorkStart;
  Event<> makerWorkEnd;

 protected:
  void InitStacker() override;
  void InitTrigger() override;
  void PurchasedCB(bool isLoad) override;
  std::vector<NamedSpot> WorkSpots() const override;

 private:
  // How far the filling of one box has come.
  struct Filling {
    float elapsed = 0;
    bool hasSounded = false;
    bool isPacking = false;
  };

  void SetCapacity(int capacity);
  void PlayCounterAni(bool play);
  void TakeInput();
  void SetPlayerAtOutput(bool isThere);
  void GiveOutput();
  void PackByHand();

  Routine MakerProcess();
  Routine MakeProcess();
  void FillStep(Filling& filling);

  Ref<ProductStacker> inputStackers;
  Ref<ProductStacker> outputStacker;
  float inputTimeThreshold = 0;
  Ref<ColliderTrigger> inputTrigger;
  Ref<ColliderTrigger> outputTrigger;
  Ref<ColliderTrigger> makerTrigger;
  Ref<Node> spawnBoxTrans;
  Ref<Node> upgradeEffect;
  Ref<Animator> counterAni;

  PlayerSpot _inputSpot;
  PlayerSpot _outputSpot;
  PlayerSpot _makerSpot;
  float processTime = 0;
  // The box that is being filled.
  Ref<DonutsBox> donutsBox;
  bool _hasPlayer = false;
  RoutineHandle _makerProcess;
};

}  // namespace qb
