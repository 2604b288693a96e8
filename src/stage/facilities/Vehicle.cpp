/*
 * Fills a car's own stacks from the counter's, one item a frame, and raises deleVipOrderUI as the
 * counts change. Init must come first: it gives each stack its kind and keeps the table row whose
 * prefab name Kill needs to find the right pool. TryPopToVehicle then matches counter stacks to
 * the order by kind and leaves the moving to LoadKind.
 */
#include "stage/facilities/Vehicle.h"

#include "characters/CatBody.h"
#include "core/GameConfig.h"
#include "core/GameUtil.h"
#include "core/PrefabManager.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "save/UserData.h"
#include "stage/products/Product.h"
#include "stage/products/ProductStacker.h"
#include "tables/TableManager.h"

namespace qb {

QB_COMPONENT(Vehicle);

std::vector<int> DriveThroughKinds(size_t stackCount) {
  std::vector<int> kinds(stackCount, GameConfig::CokeIndex);
  if (!kinds.empty()) kinds.front() = GameConfig::PizzaPackageIndex;
  return kinds;
}

void Vehicle::ReadFields(Fields& fields) {
  fields.Require("riderStackers", riderStackers);
  fields.Require("bubblePos", _bubblePos);
  fields.Require("sortingGroup", _sortingGroup);
  fields.Read("catBody", _catBody);
}

void Vehicle::Init(const Table_NPC_Data& row) {
  GetNode().SetActive(true);
  customerData = row;
  const std::vector<int> kinds = DriveThroughKinds(riderStackers.size());
  for (size_t i = 0; i < riderStackers.size(); ++i) {
    // Set before the stack's Init, which reads the limit when it decides whether to show the full
    // marker.
    riderStackers[i]->maxProductCount = GameConfig::AddMaxStackCount;
    riderStackers[i]->Init(kinds[i]);
  }
  if (_catBody) {
    const auto& stage = TableManager::Stage_Base().Find(UserData::Instance()->currentStageIndex);
    _catBody->SetVehicleColor(stage.Color1, stage.Color2);
  }
}

void Vehicle::Kill() {
  UnloadProducts();
  isWaiting = false;
  // Listeners are dropped before the car goes back to the pool, or they would hear about the next
  // customer that uses it.
  deleVipOrderUI.Clear();
  deleVipOrderTimer.Clear();
  onLeaveUnpaid.Clear();
  PrefabManager::Instance()->KillPrefab(PrefabManager::KeyOf(customerData.Prefab), &GetNode());
}

// The stacks are taken by value because the routine outlives the call that starts it.
Routine Vehicle::TryPopToVehicle(std::vector<Ref<ProductStacker>> counterStacks,
                                 std::function<void(int kind, int count)> popcb) {
  // Stacks of kinds that were not ordered go first. The lookups with order[kind] further on would
  // otherwise add those kinds to the order with a count of 0.
  std::erase_if(counterStacks, [&](const ProductStacker* stack) {
    return !order.contains(stack->CurrentProductIndex);
  });
  for (const ProductStacker* stack : counterStacks) ReportProgress(stack->CurrentProductIndex);
  co_await Seconds{0.1f};

  for (ProductStacker* stack : counterStacks) {
    const int kind = stack->CurrentProductIndex;
    co_await LoadKind(stack, order[kind]);
    popcb(kind, GetProductCount(kind));
    ReportProgress(kind);
  }
  co_await NextFrame{};
}

Routine Vehicle::LoadKind(Ref<ProductStacker> counterStack, int target) {
  const int kind = counterStack->CurrentProductIndex;
  for (ProductStacker* load : riderStackers) {
    while (load->CurrentProductIndex == kind && load->CurrentProductCount() < target) {
      // A successful transfer sets this back to 0, and the next is refused until it passes the
      // stack's cooldown. Adding to it by hand lets loading go on frame by frame without a timer.
      load->currentPushCooltime += 1;
      // A refusal, such as from an empty counter or a full load, ends this stack's turn with the
      // order partly filled; a later call can carry on from the count aboard.
      if (!load->TryPopimmediately(counterStack)) break;
      co_await NextFrame{};
      ReportProgress(kind);
    }
  }
}

void Vehicle::ReportProgress(int kind) {
  const int count = GetProductCount(kind);
  deleVipOrderUI.Raise(kind, count, order[kind], count >= order[kind]);
}

int Vehicle::GetProductCount(int index) const {
  int count = 0;
  for (const ProductStacker* load : riderStackers) {
    if (load->CurrentProductIndex == index) count = load->CurrentProductCount();
  }
  return count;
}

void Vehicle::UnloadProducts() {
  for (ProductStacker* load : riderStackers) load->Kill();
}

Node& Vehicle::BubblePos() const { return *_bubblePos; }

void Vehicle::SortByHeight() {
  _sortingGroup->sortingOrder = GameUtil::GetSortingOrder(GetNode().Position().y);
}

}  // namespace qb
