/*
 * Moves pizzas from an input stack into boxes and stacks the finished boxes for pickup. Once
 * bought, MakerProcess loops without end: when CanMake agrees, MakeProcess spawns a box, has
 * FillStep fill it over time and pushes it onto the output stack. Beside that loop the player has
 * three spots: one to drop pizzas, one to take boxes, and one that counts as working the machine
 * and also packs by hand. The loop and the last spot share donutsBox, which is null between boxes.
 */
#include "stage/facilities/FacilityPackageMaker.h"

#include "characters/Player.h"
#include "core/GameConfig.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "save/UserData.h"
#include "stage/products/DonutsBox.h"
#include "stage/products/ProductStacker.h"
#include "stage/triggers/ColliderTrigger.h"

namespace qb {

QB_COMPONENT(FacilityPackageMaker);

void FacilityPackageMaker::ReadFields(Fields& fields) {
  FacilityBase::ReadFields(fields);
  fields.Require("inputStackers", inputStackers);
  fields.Require("outputStacker", outputStacker);
  fields.Require("spawnBoxTrans", spawnBoxTrans);
  fields.Read("inputTrigger", inputTrigger);
  fields.Read("outputTrigger", outputTrigger);
  fields.Read("makerTrigger", makerTrigger);
  fields.Read("inputTimeThreshold", inputTimeThreshold);
  fields.Read("upgradeEffect", upgradeEffect);
  fields.Read("counterAni", counterAni);
}

ProductStacker* FacilityPackageMaker::InputStackers() const { return inputStackers; }

ProductStacker* FacilityPackageMaker::OutputStacker() const { return outputStacker; }

std::vector<FacilityBase::NamedSpot> FacilityPackageMaker::WorkSpots() const {
  return {{"input", inputTrigger}, {"output", outputTrigger}, {"maker", makerTrigger}};
}

void FacilityPackageMaker::InitStacker() {
  processTime = FacilityData().ProductTimeDefault;
  inputStackers->Init(GameConfig::PizzaIndex);
  outputStacker->Init(GameConfig::PizzaPackageIndex);
  SetCapacity(FacilityData().ProductStackDefault);
  if (upgradeEffect) upgradeEffect->SetActive(false);

  UserData& user = *UserData::Instance();
  // processTime is read afresh at each step, so a faster pace already applies to the box being
  // filled.
  user._speedPacakageBuffCB.Set(this,
                                [this](float value, float) { processTime = UpgradedTime(value); });
  user._stackPacakageBuffCB.Set(
      this, [this](float value, float) { SetCapacity(UpgradedCapacity(value)); });
}

void FacilityPackageMaker::SetCapacity(int capacity) {
  for (ProductStacker* stacker : {inputStackers, outputStacker}) {
    stacker->maxProductCount = capacity;
    stacker->SetMaxCount();
  }
}

void FacilityPackageMaker::InitTrigger() {
  _inputSpot.Attach(inputTrigger, {.onStand = [this] { TakeInput(); }});
  _outputSpot.Attach(outputTrigger, {.onEnter = [this] { SetPlayerAtOutput(true); },
                                     .onStand = [this] { GiveOutput(); },
                                     .onExit = [this] { SetPlayerAtOutput(false); }});
  _makerSpot.Attach(makerTrigger, {.onEnter = [this] { _hasPlayer = true; },
                                   .onStand = [this] { PackByHand(); },
                                   .onExit = [this] { _hasPlayer = false; }});
}

void FacilityPackageMaker::SetPlayerAtOutput(bool isThere) {
  outputStacker->hasPlayer = isThere;
  PlayCounterAni(isThere);
}

void FacilityPackageMaker::TakeInput() {
  if (_inputSpot.elapsed < inputTimeThreshold) return;
  // Starting the time over makes the drops come at intervals of inputTimeThreshold; all hands are
  // tried on the same beat.
  _inputSpot.elapsed = 0;
  for (ProductStacker* hand : ThePlayer().ProductStackers()) {
    // A stocker may have filled the stack before the player could.
    if (hand->TryPush(inputStackers, true) || inputStackers->IsMax()) {
      ClearTutorial(E_TutorialType::Guide_PizzaBoxStackPizza);
    }
  }
}

void FacilityPackageMaker::GiveOutput() {
  if (Money().IsPoping()) return;
  ThePlayer().PlayerTriggerAnimation("Packing");
  // A player who already carries a box clears the step too, even if nothing could be taken.
  if (ThePlayer().TryPop(outputStacker, outputStacker->CurrentProductIndex) ||
      ThePlayer().IsCarrying(GameConfig::PizzaPackageIndex)) {
    ClearTutorial(E_TutorialType::Guide_StackBox);
  }
}

void FacilityPackageMaker::PackByHand() {
  // A box exists only from its spawning to the end of its scale-in. Outside that span the player's
  // presence counts only through _hasPlayer, which lets the loop begin a box.
  if (_makerSpot.elapsed < processTime || !donutsBox) return;
  donutsBox->InputStackers().currentPushCooltime += _makerSpot.elapsed;
  donutsBox->InputStackers().TryPop(inputStackers);
}

void FacilityPackageMaker::PlayCounterAni(bool play) {
  if (counterAni) counterAni->SetBool("Fill", play);
}

bool FacilityPackageMaker::CanBoxingDonuts() {
  const bool isWorked = hasStaff || _hasPlayer;
  PlayCounterAni(isWorked);
  return isWorked;
}

bool FacilityPackageMaker::CanMake() {
  // CanBoxingDonuts comes first because it also sets the counter animation, which must follow the
  // worker even when the input is empty or the output full.
  return CanBoxingDonuts() && inputStackers->CurrentProductCount() > 0 && !outputStacker->IsMax();
}

void FacilityPackageMaker::PurchasedCB(bool /*isLoad*/) {
  // A second loop would overwrite the shared donutsBox while the first is still filling it.
  if (!_makerProcess.IsRunning()) _makerProcess = StartRoutine(MakerProcess());
  ClearTutorial(E_TutorialType::Open_BoxMaker);
}

Routine FacilityPackageMaker::MakerProcess() {
  while (true) {
    if (CanMake()) co_await MakeProcess();
    // The pause follows a finished box and a refused check alike. Without it a refused check would
    // repeat forever within one frame.
    co_await Seconds{1};
  }
}

Routine FacilityPackageMaker::MakeProcess() {
  constexpr float kScaleInTime = 0.05f;
  donutsBox = DonutsBox::Spawn(*spawnBoxTrans);
  // Without a box this attempt ends, and MakerProcess tries again a second later.
  if (!donutsBox) co_return;

  // The first pizza moves at once.
  Filling filling{.elapsed = processTime};
  // The wait has no time limit: if the worker leaves, FillStep returns early and the half-filled
  // box stays until somebody works again.
  co_await Until{[&] {
    return donutsBox->isFullDonuts(GameConfig::PackageBoxCount, [&] { FillStep(filling); });
  }};

  outputStacker->Push(donutsBox, true, false);
  donutsBox->GetNode().SetLocalScale(0);
  Tween::Scale(donutsBox->GetNode(), 1, kScaleInTime);
  co_await Seconds{kScaleInTime};

  // From here PackByHand finds no box, so it cannot add to one that is already on the output
  // stack.
  donutsBox = nullptr;
  if (hasStaff) makerWorkEnd.Raise();
  ClearTutorial(E_TutorialType::Guide_MakeBox);
}

void FacilityPackageMaker::FillStep(Filling& filling) {
  if (!CanBoxingDonuts()) return;
  // Each box has a Filling of its own, so the sound plays once per box, and not before somebody
  // works.
  if (!std::exchange(filling.hasSounded, true)) {
    SoundManager::Instance()->PlaySFX(SFXType::SFX_Facility_DonutBoxMaker, &VFXPoint());
  }
  filling.elapsed += kFrameTime;
  // processTime covers a whole box, so each pizza gets an equal share: with 2 seconds and a count
  // of 4, one would move every 0.5 seconds.
  if (filling.elapsed < processTime / GameConfig::PackageBoxCount) return;

  ProductStacker& inside = donutsBox->InputStackers();
  // The time waited is credited to the box's own push cooldown before the pull, as PackByHand
  // does.
  inside.currentPushCooltime += filling.elapsed;
  const bool hasPulled = inside.TryPop(inputStackers, [&](ProductStacker::Result result) {
    if (result != ProductStacker::Result::Empty) return;
    // Running out of pizzas ends the packer's work in mid-box. The next successful pull raises the
    // start again.
    if (std::exchange(filling.isPacking, false)) makerWorkEnd.Raise();
  });
  // elapsed is kept after a failed pull, so the next step tries again instead of waiting out
  // another share.
  if (!hasPulled) return;

  filling.elapsed = 0;
  // isPacking lets only the first pizza of an unbroken series raise the start.
  if (hasStaff && !std::exchange(filling.isPacking, true)) makerWorkStart.Raise();
}

}  // namespace qb
