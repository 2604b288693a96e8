#include "characters/PlayerAI.h"

#include "characters/Player.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/products/ProductStacker.h"
#include "tables/Table_Config_Setting.h"
#include "ui/hud/UIManager.h"

namespace qb {
namespace {

constexpr float kAutoPlayPatience = 5;
constexpr float kNudge = 0.01f;

}  // namespace

QB_COMPONENT(PlayerAI);

void PlayerAI::ReadFields(Fields& fields) {
  Carrier::ReadFields(fields);
  fields.Require("player", player);
}

void PlayerAI::InitData(Node& waitPoint) {
  UpdateAIInfo();
  _staffWaitPoint = &waitPoint;
  // Until auto-play first switches on, which gives it patience of its own, it waits as staff do.
  if (!std::exchange(_isSetUp, true)) _waitTime = Table_Config_Setting::Time_Staff_Wait;
  Chaser::Init(nullptr);
  GameScene::Instance()->currentStage->facilityAddCallback.AddUnique(this,
                                                                     &PlayerAI::RefreshProduct);
  moveCB.Set(player.Get(), &Player::VehicleAnimation);
  moveCB.Raise();
}

void PlayerAI::UpdateAIInfo() {
  _plan.Clear();
  if (const StageObject* stage = GameScene::Instance()->currentStage) _plan.Survey(*stage);
  _waitTime = kAutoPlayPatience;
}

void PlayerAI::SetIsAuto(bool isAuto) {
  if (std::exchange(_isAuto, isAuto) == isAuto) return;
  if (isAuto) _isAutoPause = false;
  ActiveAuto(isAuto);
  OnAutoActive.Raise(isAuto);
}

void PlayerAI::SetIsAutoPause(bool isPaused) {
  _isAutoPause = isPaused;
  if (isPaused) StopMoveProcess();
}

// The speed is taken only here, so a buff reaches auto-play when it is next switched on.
void PlayerAI::ActiveAuto(bool isAuto) {
  currentMoveSpeed = player->CurrentPlayerSpeed();
  _currentAutoProcess.Stop();
  AbandonRound();
  if (isAuto) {
    _currentAutoProcess = StartRoutine(AutoProcess());
  } else {
    HandBack(Vec2(-kNudge));
  }
}

// A tiny step of the player's own pauses auto-play and leaves the cat as the joystick would.
void PlayerAI::HandBack(Vec2 nudge) const {
  player->MoveVector(nudge);
  player->StopMove();
}

Routine PlayerAI::AutoProcess() {
  co_await Seconds{1};
  while (true) {
    if (_isAutoPause) {
      UIManager::Instance()->PlayerAutoButton(false);
      HandBack(Vec2(kNudge));
      co_await Until{[this] { return !_isAutoPause; }};
    }
    co_await UntilReadyForRound();
    if (_isAutoPause) continue;

    co_await Round();
    _plan.SetNextProductOrder();
  }
}

ProductStacker& PlayerAI::HandToFill(int kind) {
  for (ProductStacker* hand : productStacker) {
    if (hand->TempProductCount() != 0) continue;
    hand->CurrentProductIndex = kAnyKind;
    return *hand;
  }
  ProductStacker* holding = HandToEmpty(kind);
  return holding ? *holding : *productStacker.front();
}

// Unlike a stocker's, the player's hands hold one kind at a time.
void PlayerAI::OnPulled(ProductStacker& hand, int kind) { hand.CurrentProductIndex = kind; }

}  // namespace qb
