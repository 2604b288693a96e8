/*
 * Moves the player's cat by hand, manages the products it carries and stores them. MoveVector is
 * the path of the stick: it pauses auto-play, shifts the node and refreshes depth, animation and
 * sound. DoTick runs beside it whenever auto-play does not, and counts the cool-downs and the walk
 * time that each step refills. Buffs and goods arrive through callbacks registered in Init, which
 * set the speed, the capacity of the hands and the vehicle.
 */
#include "characters/Player.h"

#include <algorithm>

#include "characters/CatBodyManager.h"
#include "characters/PlayerAI.h"
#include "core/EffectManager.h"
#include "core/GameConfig.h"
#include "core/GameUtil.h"
#include "core/HapticManager.h"
#include "core/PrefabManager.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "save/UserData.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/products/DonutsBox.h"
#include "stage/products/ProductStacker.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/bubbles/ProductsBubble.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace qb {
namespace {

// A product of a stored kind; null for a kind that cannot be carried.
Product* RemakeCarried(int kind, Node& parent) {
  if (kind == GameConfig::PizzaIndex || kind == GameConfig::CokeIndex) {
    return &Product::Spawn(kind, parent);
  }
  // A box is stored as its own kind alone, without its contents, so it is filled again here with
  // PackageBoxCount pizzas. For any other kind the box is null and the loop does not run.
  DonutsBox* box = kind == GameConfig::PizzaPackageIndex ? DonutsBox::Spawn(parent) : nullptr;
  for (int i = 0; box && i < GameConfig::PackageBoxCount; ++i) {
    box->InputStackers().Push(&Product::Spawn(GameConfig::PizzaIndex, parent), false, false);
  }
  return box;
}

}  // namespace

QB_COMPONENT(Player);

void Player::ReadFields(Fields& fields) {
  fields.Require("navMeshAgent", _navMeshAgent);
  fields.Require("productStackers", productStackers);
  fields.Read("playerBubble", _playerBubble);
  fields.Require("sortingGroup", sortingGroup);
  fields.Require("bodyTransform", bodyTransform);
  fields.Require("bodyAnimator", bodyAnimator);
  fields.Require("playerAI", playerAI);
  fields.Require("vehicleSpawn", vehicleSpawn);
  fields.Require("catBodyManager", catBodyManager);
  fields.Read("walkTime", walkTime);
}

void Player::Init() {
  // Init may run again while the tick goes on. A second tick would count every cool-down twice as
  // fast.
  if (!_tick.IsRunning()) {
    _tick = StartRoutine(DoTick());
    _maxPurchaseCooldown = _currentPurchaseCooldown = Table_Config_Setting::Time_UI_Money_Input;
    bodyTransform->SetLocalScale(Table_Config_Setting::Const_Player_Scale);
  }

  UserData& user = *UserData::Instance();
  // Read before the hands are emptied, which stores them empty.
  const std::vector<int> carried = user.GetUserStackList().value_or(std::vector<int>{});
  user.AddGoodsChangeCallback(GoodsType::VIPPackage, this, &Player::OnVipPackageChange, true);
  FitHands(productStackers);
  for (ProductStacker* hand : productStackers) {
    hand->Init(kAnyKind, bodyAnimator);
    hand->currentPlayer = this;
  }
  user.AddBuffChangeCallback(E_BuffGroup::PlayerSpeed, this, &Player::OnSpeedBuff);
  user.AddBuffChangeCallback(E_BuffGroup::PlayerStack, this, &Player::OnStackBuff);

  catBodyManager->SetStaffUniform(user.currentStageIndex);
  LoadLastStackData(carried);
  playerAI->InitData(*GameScene::Instance()->currentStage->PlayerStartPoint());
}

PlayerAI& Player::GetPlayerAI() const { return *playerAI; }

void Player::OnVipPackageChange(const BigInt& amount) {
  // An amount of zero changes nothing: the cat is not taken off the vehicle here.
  if (amount > 0) EquipVehicle(true);
}

void Player::OnSpeedBuff(int percent) {
  const Table_Config_Setting& settings = TableManager::Config_Setting();
  const float base = isSit ? settings.PlayerVacuumSpeed : settings.PlayerSpeed;
  // A base of 4 with 50 percent gives 4 * 150 / 100 = 6. The base depends on isSit, so this must
  // run again whenever the cat mounts or dismounts.
  _currentPlayerSpeed = base * (static_cast<float>(percent) + 100) / 100;
  OnEffect(VFX_Type::VFX_Buff_CH);
}

void Player::OnStackBuff(int extra) {
  for (ProductStacker* hand : productStackers) {
    // Worked out from the table's value each time, so repeated buffs do not pile up: a base of 3
    // with 2 extra is 5, however often it is called.
    hand->maxProductCount = TableManager::Config_Setting().PlayerStack + extra;
    hand->SetMaxCount();
  }
  OnEffect(VFX_Type::VFX_Buff_CH);
}

void Player::MoveVector(Vec2 v) {
  _navMeshAgent->SetEnabled(true);
  if (!playerAI->IsAutoPause()) {
    playerAI->SetIsAutoPause(true);
    UIManager::Instance()->PlayerAutoChange(false);
  }
  // Checked after the pause above, so a push on the stick pauses auto-play even when the cat
  // cannot move or a popup is open.
  if (!canMove || PopupManager::Instance()->IsPopup()) return;

  AnimateStep();
  Node& node = GetNode();
  // The node is moved directly and not by the agent, so it has to be put back on the mesh
  // afterwards. Depth comes after that, to be taken from the final position.
  node.SetPosition(node.Position2D() + v * _currentPlayerSpeed);
  _navMeshAgent->KeepOnMesh();
  UpdateDepth();
  // A step straight up or down keeps the way the cat last faced.
  if (v.x != 0) TurnCat(node, v.x < 0);
  StartMove();
  SetBubblePos(node);
}

void Player::AnimateStep() {
  bodyAnimator->SetBool("Sit", isSit);
  if (!isSit) {
    SetMovingAnimation(true);
  } else if (vehicleAnimator) {
    vehicleAnimator->SetBool("CleanerOn", true);
  }

  const bool isCarrying =
      std::any_of(productStackers.begin(), productStackers.end(),
                  [](const ProductStacker* hand) { return hand->TempProductCount() > 0; });
  // The arms are animated on a layer of their own, whose weight is 0 while the hands are empty, so
  // that they follow the body again.
  if (isCarrying) bodyAnimator->Play("Cat_Arm_Hold");
  bodyAnimator->SetLayerWeight(ProductStacker::kCarryingLayer, isCarrying ? 1 : 0);
  // Each step refills this. DoTick runs it down, and once walkTime has passed without a step it
  // ends the running pose or the cleaner's.
  _remainWalkTime = walkTime;
}

void Player::UpdateDepth() {
  sortingGroup->sortingOrder = GameUtil::GetSortingOrder(GetNode().Position2D().y);
  bodyTransform->SetLocalPosition(Vec3(0, 0, GetZPos()));
}

void Player::StartMove() {
  // MoveVector comes here on every step, so the sound starts only on the change from standing to
  // moving. StopMove mirrors this.
  if (!std::exchange(_isMoving, true)) SoundManager::Instance()->PlayLoopSFX(SFXType::SFX_Walk);
}

void Player::StopMove() {
  if (std::exchange(_isMoving, false)) SoundManager::Instance()->StopSFX(SFXType::SFX_Walk);
}

void Player::SetMovingAnimation(bool isMoving) const {
  bodyAnimator->SetTrigger(isMoving ? "Run" : "Stop");
  for (ProductStacker* hand : productStackers) hand->ChangeStackerSortGroup(true);
}

void Player::PlayerTriggerAnimation(std::string_view name) const { bodyAnimator->SetTrigger(name); }

void Player::SetPosition(Vec2 position) {
  // With no walk time left, the next tick shows the cat standing instead of running on at the new
  // place.
  _remainWalkTime = 0;
  _navMeshAgent->Warp(position);
  _navMeshAgent->SetEnabled(true);
  UpdateDepth();
}

float Player::GetZPos() const {
  const StageObject* stage = GameScene::Instance()->currentStage;
  if (!stage) return 0;

  const Vec2 position = GetNode().Position2D();
  const int room = stage->TargetRoomForAgent(*this, position);
  // Only room numbers above 0 have a depth of their own; elsewhere the cat gets the stage's back
  // depth.
  return room > 0 ? GameUtil::GetZPosInStage(position.y, room) : stage->GetMaxBackZPos();
}

void Player::SetBubblePos(const Node& target) const {
  if (_playerBubble) _playerBubble->SetPosition(target.Position2D());
}

void Player::OnRoomExit(int roomOrder) {
  // Only one entry goes. On two tiles of room 3 the list holds 3 twice, and after leaving one tile
  // the cat still counts as being in room 3.
  const auto first = std::find(_currentRoomIndexes.begin(), _currentRoomIndexes.end(), roomOrder);
  if (first != _currentRoomIndexes.end()) _currentRoomIndexes.erase(first);
}

bool Player::TryPop(ProductStacker* source, int productIndex) {
  if (playerAI->IsRunning()) return false;
  for (ProductStacker* hand : productStackers) {
    // An empty hand takes on the wanted kind first, so it always matches below. With pizza in the
    // first hand and nothing in the second, a coke goes to the second. Only the first match is
    // tried, and its answer is final even if it takes nothing.
    if (hand->StackProducts().empty()) hand->CurrentProductIndex = productIndex;
    if (hand->CurrentProductIndex == productIndex) return hand->TryPop(source);
  }
  return false;
}

bool Player::IsCarrying(int productIndex) const {
  // The front item speaks for the whole hand, as it does in Trypush.
  return std::ranges::any_of(productStackers, [&](const ProductStacker* hand) {
    return !hand->StackProducts().empty() &&
           hand->StackProducts().front()->productIndex == productIndex;
  });
}

void Player::Trypush(ProductStacker& target) {
  for (ProductStacker* hand : productStackers) {
    const std::vector<Ref<Product>>& items = hand->StackProducts();
    // The kind is taken afresh from what the hand really holds, since TryPop may have marked an
    // empty hand with a kind that never arrived.
    hand->CurrentProductIndex = items.empty() ? kAnyKind : items.front()->productIndex;
    // Unlike TryPop, this goes on to the other hands after a success, so one call can unload
    // several.
    if (!hand->TryPush(&target, true)) continue;

    TutorialManager::Instance()->ClearTutorial(E_TutorialType::Guide_Display);
    GameScene::Instance()->currentStage->OpenedFacilityProduct(target.CurrentProductIndex);
  }
}

// Each item goes to the first hand that takes its kind. Every push stores the hands again, so a
// kill right after a restart keeps them too.
void Player::LoadLastStackData(const std::vector<int>& kinds) {
  for (const int kind : kinds) {
    const auto taker = std::ranges::find_if(
        productStackers, [kind](const ProductStacker* hand) { return hand->CanPush(kind); });
    // An item that no hand takes is dropped, and the next time the hands are stored it is gone
    // from the list too.
    if (taker == productStackers.end()) continue;
    ProductStacker& hand = **taker;
    // The count of items held is the number of the next place: with two in the hand, the product
    // is made under place 2.
    Product* product = RemakeCarried(kind, hand.GetStackParentTransform(hand.TempProductCount()));
    if (!product) continue;

    hand.CurrentProductIndex = kind;
    hand.SetProductHeight(kind);
    hand.Push(product, false, false);
  }
}

// One list for all the hands, in their order, each bottom first.
void Player::SaveStackList() const {
  std::vector<int> kinds;
  for (const ProductStacker* hand : productStackers) {
    for (const Product* product : hand->StackProducts()) kinds.push_back(product->productIndex);
  }
  UserData::Instance()->SetStackList(std::move(kinds));
}

void Player::OnStopPurchasing() {
  SoundManager::Instance()->StopSFX(SFXType::SFX_Purchase_Facility);
  HapticManager::Instance()->CancelVibrate();
}

void Player::EquipVehicle(bool equip) {
  // The vehicle is fetched once and afterwards only shown or hidden. If none could be had, the cat
  // still changes to sitting, and the next mount tries again.
  if (equip && !vehicleAnimator) {
    vehicleAnimator = PrefabManager::Instance()->GetPrefab<Animator>(
        PrefabManager::KEY_Vehicle_Cleaner, *vehicleSpawn);
    if (vehicleAnimator) vehicleAnimator->GetNode().SetLocalPosition(Vec3(0));
  }
  // Set before the calls below, because VehicleAnimation and the speed callback both read it.
  isSit = equip;

  SoundManager::Instance()->PlaySFX(SFXType::SFX_Upgrade_Facility);
  EffectManager::Instance()->ShowVFX(VFX_Type::VFX_Smoke_02, vehicleSpawn->Position2D());
  VehicleAnimation();
  // The percentage has not changed, but calling the buff again makes OnSpeedBuff choose between
  // the walking and the vehicle speed.
  UserData::Instance()->BuffInvoke(E_BuffGroup::PlayerSpeed);

  const StageObject* stage = GameScene::Instance()->currentStage;
  if (FacilityDecoration* parking = stage ? stage->GetCleanerDeco() : nullptr) {
    parking->ActiveBody(true, !isSit);
  }
}

void Player::VehicleAnimation() {
  bodyAnimator->SetBool("Sit", isSit);
  if (!vehicleAnimator) return;
  vehicleAnimator->GetNode().SetActive(isSit);
  vehicleAnimator->SetBool("CleanerOn", isSit);
}

void Player::InterActiveWithDecoFacility(FacilityDecoration::FacilityType type) {
  if (type == FacilityDecoration::FacilityType::Cleaner) EquipVehicle(!isSit);
}

void Player::OnEffect(VFX_Type type) {
  const auto onEnd = WhileAlive(this, [this, type] { OnEffectPush(type); });
  // An effect of this type that is still held is started again instead of adding a second one. An
  // entry whose effect is gone counts as none and is replaced.
  if (const auto shown = effects.find(type); shown != effects.end() && shown->second) {
    shown->second->SetLoopEffect(GetNode(), Vec2(0), onEnd);
  } else if (auto* item = EffectManager::Instance()->ShowLoopVFX(type, GetNode(), Vec2(0), onEnd)) {
    effects[type] = item;
  }
}

// Auto-play counts the cool-downs of the hands itself.
Routine Player::DoTick() {
  constexpr float kTick = Chaser::kTick;
  while (true) {
    // While auto-play runs, the loop rests here, so the purchase cool-down and the walk time stand
    // still as well.
    co_await Until{[this] { return !playerAI->IsRunning(); }};
    // This one counts down, while the cool-downs of the hands below count up from their last use.
    _currentPurchaseCooldown -= kTick;
    for (ProductStacker* hand : productStackers) {
      hand->currentPushCooltime += kTick;
      hand->currentPopCooltime += kTick;
    }

    if (_remainWalkTime > 0) {
      _remainWalkTime -= kTick;
    } else if (!isSit) {
      SetMovingAnimation(false);
    } else if (vehicleAnimator) {
      vehicleAnimator->SetBool("CleanerOn", false);
    }
    co_await Seconds{kTick};
  }
}

}  // namespace qb
