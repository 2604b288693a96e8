/*
 * Runs the visits of cars to the drive-through. The routine co_VehicleCustomer keeps time and
 * calls CustomerInOut, which leads a car through EnterProcess, DrawOrder and OnArrival, and later
 * through ExitProcess. _currentVehicle is set for as long as a car is on the lane, while
 * _isVehicleCustomerIn is true only between its arrival and its departure. Loading and payment
 * need the latter; a payment made through the order sheet ends in PayOrder, which lays out the
 * money and sends the car off.
 */
#include "stage/facilities/FacilityVehicleCounter.h"

#include <algorithm>

#include "characters/Player.h"
#include "characters/PlayerAI.h"
#include "core/CameraManager.h"
#include "core/GameConfig.h"
#include "core/PrefabManager.h"
#include "core/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "save/UserData.h"
#include "services/AdService.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/products/ProductStacker.h"
#include "tables/TableManager.h"
#include "ui/bubbles/ProductVipBubble.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace qb {
namespace {

constexpr float kDriveSeconds = 3;

// While the tutorial teaches it, every delivery calls a car, which wants one box and never leaves.
bool IsLearningToSellBoxes() {
  return !UserData::Instance()->userTutorialData.IsTutorialCleared(E_TutorialType::Guide_SellBox);
}

// The marker's local position is used as the car's own, so the markers and vechicleSpawnParents
// have to share one frame of reference.
Tween Drive(Vehicle& car, const Node& to) {
  return Tween::LocalMove(car.GetNode(), to.LocalPosition(), kDriveSeconds).OnUpdate(&car, [&car] {
    car.SortByHeight();
  });
}

}  // namespace

QB_COMPONENT(FacilityVehicleCounter);

void FacilityVehicleCounter::ReadFields(Fields& fields) {
  FacilityTill::ReadFields(fields);
  fields.Require("vechicleSpawnParents", vechicleSpawnParents);
  fields.Require("spawnTransform", spawnTransform);
  fields.Require("targetTransform", targetTransform);
  fields.Require("exitTransform", exitTransform);
}

void FacilityVehicleCounter::OnDisable() {
  FacilityTill::OnDisable();
  ReturnOrderBubble();
  if (!_currentVehicle) return;

  // The tweens are dropped and not completed, so that neither an arrival nor the end of a
  // departure is played out on a disabled counter.
  Tween::KillAll(_currentVehicle->GetNode());
  // Only a car that was waiting reports that it left unpaid, and clearing the flag in the same
  // step keeps it from reporting twice.
  if (std::exchange(_currentVehicle->isWaiting, false)) _currentVehicle->onLeaveUnpaid.Raise();
}

bool FacilityVehicleCounter::GetIstutorialActive(E_TutorialType tutorialType) const {
  return tutorialType != E_TutorialType::Guide_SellBox &&
         FacilityTill::GetIstutorialActive(tutorialType);
}

void FacilityVehicleCounter::InitStacker() {
  InitStacks(DriveThroughKinds(ProductsStacker().size()));
  UserData::Instance()->_speedCounterPackageBuffCB.Set(this,
                                                       &FacilityVehicleCounter::OnSpeedUpgrade);
}

void FacilityVehicleCounter::InitProcess() {
  // At set-up the counter may not be bought yet, which is why PurchasedCB calls this again.
  if (IsPurchased())
    GameScene::Instance()->currentStage->OpenedFacilityProduct(GameConfig::CokeIndex);
}

void FacilityVehicleCounter::PurchasedCB(bool /*isLoad*/) {
  InitProcess();
  // Without the stop, a second call would leave two timers running, each calling and dismissing
  // cars.
  co_VechicleCustomerInOut.Stop();
  co_VechicleCustomerInOut = StartRoutine(co_VehicleCustomer());
}

void FacilityVehicleCounter::OnPurchaseSuccess() {
  FacilityTill::OnPurchaseSuccess();
  ClearTutorial(E_TutorialType::Open_BoxDisplay);
}

void FacilityVehicleCounter::OnProductHandedOver() {
  // front() is valid here because this hook is reached only from the loop over these same stacks.
  if (ProductsStacker().front()->TempProductCount() > 0)
    ClearTutorial(E_TutorialType::Guide_Display, StageLevel());
  if (IsLearningToSellBoxes()) CustomerInOut(true, false);
}

void FacilityVehicleCounter::OnPlayerAtTill() {
  if (!_isVehicleCustomerIn) return;

  // The order sheet stays shut while the player's AI is running, but the car is loaded all the
  // same.
  if (!ThePlayer().GetPlayerAI().IsRunning()) {
    // The sheet can outlive this counter, so its callback is wrapped to do nothing once the
    // counter is gone.
    PopupManager::Instance()->ShowVipPopup(
        _currentVehicle, _salebuff,
        WhileAlive(this, [this](const BigInt& amount) { PayOrder(amount); }));
  }
  // Stepping off and on again must not start a second loading routine that draws from the same
  // stacks.
  if (co_VechiclePop.IsRunning()) return;
  const auto showCount = [this](int kind, int count) {
    // The bubble may have been returned while the loading still runs.
    if (_vipBubble) _vipBubble->ChangeCurrentCount(count, kind);
  };
  co_VechiclePop = StartRoutine(_currentVehicle->TryPopToVehicle(ProductsStacker(), showCount));
}

// One timer counts up to the next car and through its order, so the drive in counts against that.
Routine FacilityVehicleCounter::co_VehicleCustomer() {
  const Table_Config_Setting& settings = TableManager::Config_Setting();
  _isVehicleCustomerIn = false;
  for (float seconds = 0;;) {
    // The state is read before the waits and used after them. If the car is paid for in between,
    // the call below finds no car at the stop and returns.
    const bool isCarWaiting = _isVehicleCustomerIn;
    if (isCarWaiting) ShowRemainingTime(settings.VipOrderTime - seconds);
    // In the tutorial the count stands still while a car waits, so it never reaches the limit.
    if (!isCarWaiting || !IsLearningToSellBoxes()) seconds += 1;
    co_await Seconds{1};
    // The player may be watching it for this very order.
    co_await Until{[] { return !AdService::Instance()->IsPlaying(); }};

    // The limit itself still passes: with an order time of 10, the count shows 0 for one more
    // second and the car is sent off at 11. A payment does not reset the count, so the time spent
    // on a paid order goes towards the next car.
    if (seconds <= (isCarWaiting ? settings.VipOrderTime : settings.VipSpawnCoolTime)) continue;
    CustomerInOut(!isCarWaiting, false);
    seconds = 0;
  }
}

void FacilityVehicleCounter::ShowRemainingTime(float seconds) const {
  if (_vipBubble) _vipBubble->SetRemainTime(seconds);
  _currentVehicle->remainingTime = seconds;
  _currentVehicle->deleVipOrderTimer.Raise(seconds);
}

void FacilityVehicleCounter::CustomerInOut(bool isIn, bool ordercomplete) {
  if (isIn) return EnterProcess();
  // The timer and a payment can both ask for the departure; the exchange lets the first through
  // and turns the other away.
  if (!std::exchange(_isVehicleCustomerIn, false)) return;

  co_VechiclePop.Stop();
  _currentVehicle->isWaiting = false;
  if (!ordercomplete) _currentVehicle->onLeaveUnpaid.Raise();
  _departure.Stop();
  _departure = StartRoutine(ExitProcess(ordercomplete));
}

bool FacilityVehicleCounter::TakeVehicle() {
  // Without a car in the table, or without its prefab, no visit begins and the timer simply tries
  // again after the next cool-down.
  const std::vector<Table_NPC_Data> cars = TableManager::NPC().Find(E_NPC::Car);
  if (cars.empty()) return false;

  const Table_NPC_Data& row = cars[Random::Range(0, static_cast<int>(cars.size()))];
  _currentVehicle = PrefabManager::Instance()->GetPrefab<Vehicle>(PrefabManager::KeyOf(row.Prefab),
                                                                  *vechicleSpawnParents);
  if (_currentVehicle) _currentVehicle->Init(row);
  return _currentVehicle;
}

void FacilityVehicleCounter::DrawOrder() {
  const Table_NPC_Data& row = _currentVehicle->CustomerData();
  // The two amounts are drawn separately from the same range.
  int boxes = Random::Range(row.MinStack, row.MaxStack);
  int drinks = Random::Range(row.MinStack, row.MaxStack);
  if (IsLearningToSellBoxes()) {
    boxes = 1;
    drinks = 0;
  }
  _targetCount = {{GameConfig::PizzaPackageIndex, boxes}, {GameConfig::CokeIndex, drinks}};
  _currentVehicle->order = _targetCount;
  _currentVehicle->remainingTime = TableManager::Config_Setting().VipOrderTime;

  // A car that drives in again still has its bubble, which is then refilled instead of replaced.
  if (!_vipBubble) {
    _vipBubble = PrefabManager::Instance()->GetPrefab<ProductVipBubble>(
        PrefabManager::KEY_Product_Bubble_VIPCustomer, UIManager::Instance()->InGameUITr_Front());
  }
  _vipBubble->SetProductList({boxes, drinks},
                             {GameConfig::PizzaPackageIndex, GameConfig::CokeIndex});
  // It stays hidden during the drive; OnArrival places it over the car and shows it.
  _vipBubble->GetNode().SetActive(false);
}

// A car that is already on the lane drives in again, and one that is leaving is gone at once.
void FacilityVehicleCounter::EnterProcess() {
  // Completing the drive out kills the car and empties _currentVehicle, so the check for a missing
  // car has to come after this.
  if (_currentVehicle) Tween::CompleteAll(_currentVehicle->GetNode());
  if (!_currentVehicle && !TakeVehicle()) return;

  // This also has to follow the completion above, since a drive in that is cut short runs
  // OnArrival and sets the flag.
  _isMoveComplete = false;
  _currentVehicle->GetNode().SetLocalPosition(spawnTransform->LocalPosition());
  Drive(*_currentVehicle, *targetTransform).OnComplete(this, [this] { OnArrival(); });
  DrawOrder();
  SoundManager::Instance()->PlaySFX(SFXType::SFX_VIP, &VFXPoint());
}

void FacilityVehicleCounter::OnArrival() {
  _isMoveComplete = true;
  // OnPlayerAtTill, called at the end, does nothing unless this is already set.
  _isVehicleCustomerIn = true;
  _currentVehicle->isWaiting = true;
  if (_vipBubble) {
    _vipBubble->SetPosition(_currentVehicle->BubblePos().Position());
    _vipBubble->GetNode().SetActive(true);
  }
  CameraManager::Instance()->AddUniqueCameraEvent({.Destination = &_currentVehicle->GetNode()});
  // The tutorial's arrow brings the player to the till before the car is there.
  if (IsLearningToSellBoxes() && HasPlayer()) OnPlayerAtTill();
}

// The drive out is a tween and runs beside this routine. An unpaid departure ends here at once,
// while a paid one goes on to handle the money.
Routine FacilityVehicleCounter::ExitProcess(bool reward) {
  ReturnOrderBubble();
  Tween::KillAll(_currentVehicle->GetNode());
  Drive(*_currentVehicle, *exitTransform).SetEase(Ease::InQuad).OnComplete(this, [this] {
    // The reference is emptied along with the kill, so the next EnterProcess takes a fresh car.
    std::exchange(_currentVehicle, nullptr)->Kill();
  });
  SoundManager::Instance()->PlaySFX(SFXType::SFX_VIP, &VFXPoint());
  if (!reward) co_return;

  // The car is unloaded before the first wait, because its drive may end and remove it while the
  // money is still being laid.
  _currentVehicle->UnloadProducts();
  co_await Money().MoneyPush(TableManager::Config_Setting().MoneyStackSpeedCar);
  co_await NextFrame{};  // for the last bill to land
  co_await Money().MoneyPop();
  co_await EndOfFrame{};
  Money().StopGetMoneyEffect();
}

void FacilityVehicleCounter::PayOrder(const BigInt& amount) {
  // The sheet may still be open when the time runs out; an order whose car has left is not paid.
  if (!_isVehicleCustomerIn) return;
  PushMoney(amount, false);
  Money().StartLaying(TableManager::Config_Setting().MoneyStackSpeedCar);
  CustomerInOut(false, true);
}

bool FacilityVehicleCounter::CheckOrderComplete() const {
  // A line of zero is always met: an order of 3 boxes and 0 drinks is complete with 3 boxes.
  // Without a car any line fails, but before the first order there are no lines and the answer is
  // true.
  return std::all_of(_targetCount.begin(), _targetCount.end(), [this](const auto& line) {
    return _currentVehicle && _currentVehicle->GetProductCount(line.first) >= line.second;
  });
}

void FacilityVehicleCounter::ReturnOrderBubble() {
  if (!_vipBubble) return;
  // Emptying the reference makes a second call harmless and lets DrawOrder fetch a new bubble for
  // the next car.
  std::exchange(_vipBubble, nullptr)->Kill(PrefabManager::KEY_Product_Bubble_VIPCustomer);
}

}  // namespace qb
