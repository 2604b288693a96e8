/*
 * Runs a customer from its start to its return to the pool. Init clears what the last life left,
 * then sends it walking to the given node, and its arrival there starts one routine that goes
 * through buying, eating, sleeping and leaving in that order. Checkout borrows the order bubble
 * through TakeBubble, and the bubble follows the customer by way of the move callback until
 * ReturnBubble hands it back.
 */
#include "characters/Customer.h"

#include "characters/CatBody.h"
#include "characters/CatBodyManager.h"
#include "characters/Checkout.h"
#include "core/GameConfig.h"
#include "core/PrefabManager.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/facilities/FacilityTable.h"
#include "stage/products/ProductStacker.h"
#include "stage/triggers/ColliderTrigger.h"
#include "tables/TableManager.h"
#include "ui/bubbles/ProductsBubble.h"
#include "ui/hud/UIManager.h"

namespace qb {
namespace {

// By the rows' weights; all zeros when none has any.
Table_NPC_Data DrawCustomerRow() {
  const std::vector<Table_NPC_Data> rows = TableManager::NPC().Find(E_NPC::Customer);
  int total = 0;
  for (const Table_NPC_Data& row : rows) total += row.SpawnProb;

  // With weights 5, 3 and 2, a draw of 6 leaves 1 after the first row and -2 after the second, so
  // the second is taken. A row of weight 0 cannot turn the draw negative and is never picked.
  int draw = Random::Range(0, total);
  for (const Table_NPC_Data& row : rows) {
    draw -= row.SpawnProb;
    if (draw < 0) return row;
  }
  return {};
}

}  // namespace

QB_COMPONENT(Customer);

void Customer::ReadFields(Fields& fields) {
  Chaser::ReadFields(fields);
  if (!colliderTrigger) fields.Fail("needs a colliderTrigger to be woken by");
  fields.Require("bubblePoint", _bubblePoint);
}

void Customer::Init(Node* martDoorTransform) {
  ReturnBubble();
  WakeUp();
  _nextDisplay = nullptr;
  currentContainerOrder = 0;
  // The body stands for the whole draw: if none could be made, the next life draws again.
  if (!_catBody) DrawBreed();

  if (const StageObject* stage = GameScene::Instance()->currentStage) {
    customerOutCallback = stage->customerOutCallback;
  }
  colliderTrigger->OnEnter.AddUnique(this, &Customer::OnTouch);
  GetNode().SetActive(true);
  destinationReachedEvent.Set(this, [this] { StartRoutine(RunLifeProcess()); });
  Chaser::Init(martDoorTransform);
}

void Customer::DrawBreed() {
  customerData = DrawCustomerRow();
  currentMoveSpeed = static_cast<float>(customerData.NpcSpeed);
  for (ProductStacker* hand : productStacker) {
    // The first hand is for pizza, and any other is for coke.
    const bool isFirst = hand == productStacker.front();
    hand->maxProductCount = customerData.MaxStack;
    hand->Init(isFirst ? GameConfig::PizzaIndex : GameConfig::CokeIndex, bodyAnimator);
  }

  _catBody = CatBodyManager::SetCatBody(customerData.Prefab, *bodyAnimator);
  if (!_catBody) return;
  for (auto* mark :
       _catBody->GetNode().GetComponentsInChildren<EatTargetObject>(Inactive::Include)) {
    if (auto* picture = mark->GetNode().GetComponent<SpriteRenderer>()) {
      _eatPictures.emplace_back(picture);
    }
  }
}

void Customer::Kill(bool killByScene) {
  if (!killByScene) std::erase(GameScene::Instance()->currentCustomers, this);
  ReturnBubble();
  customerOutCallback.Clear();
  Chaser::Kill(false);
  PrefabManager::Instance()->KillPrefab(PrefabManager::KEY_Customer, &GetNode());
}

// This only clears the flag. SleepProcess waits for that and then plays the waking.
void Customer::OnTouch(Collider& other) {
  if (IsPlayer(other)) IsSleep = false;
}

ProductsBubble* Customer::TakeBubble() {
  _customerBubble = PrefabManager::Instance()->GetPrefab<ProductsBubble>(
      PrefabManager::KEY_Product_Bubble_Customer, UIManager::Instance()->InGameUITr_Front());
  moveCB.Set(this, &Customer::MoveBubble);
  // Placed right away, since the callback comes only with a move and the customer may be standing
  // still.
  MoveBubble();
  return _customerBubble;
}

void Customer::MoveBubble() {
  if (_customerBubble) _customerBubble->SetPosition(_bubblePoint->Position2D());
}

void Customer::ReturnBubble() {
  if (_customerBubble) _customerBubble->Kill(PrefabManager::KEY_Product_Bubble_Customer);
  _customerBubble = nullptr;
}

Routine Customer::RunLifeProcess() {
  // Cleared first, because the later walk to the table also ends in an arrival, which would start
  // a second life process.
  destinationReachedEvent.Clear();
  bodyTransform->SetActive(true);
  co_await CalculateProcess();
  co_await MoveTableProcess();
  co_await SleepProcess();
  co_await MoveOutProcess();
}

Routine Customer::CalculateProcess() {
  const StageObject& stage = *GameScene::Instance()->currentStage;
  FacilityCounter* counter = stage.GetNearestCounter(GetNode().Position2D());
  // Without a counter only the purchase is skipped; RunLifeProcess still goes on to the table.
  if (!counter) co_return;

  // It lives in this routine's frame, so it lasts as long as the wait for Run.
  Checkout checkout(*this, *counter);
  co_await checkout.Run();
}

}  // namespace qb
