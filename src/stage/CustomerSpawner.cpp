/*
 * Decides when customers enter a stage. AddCustomerProcess waits until the shop can sell,
 * subscribes OnCustomerOut and brings in the first crowd through Burst. From then on each call of
 * OnCustomerOut either replaces the leaver at once or, when there is room, starts a timed Refill.
 */
#include "stage/CustomerSpawner.h"

#include "characters/Customer.h"
#include "core/GameConfig.h"
#include "core/PrefabManager.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/facilities/FacilityCounter.h"
#include "stage/triggers/MartDoor.h"
#include "tables/TableManager.h"

namespace qb {

bool CustomerSpawner::isFull(int maxCustomerCount) {
  return GameScene::Instance()->CurrentCustomerCount() < maxCustomerCount;
}

bool CustomerSpawner::HasCounter() const {
  return !_stage.GetPurchasedFacilitys<FacilityCounter>(E_Facility::Counter).empty();
}

Routine CustomerSpawner::AddCustomerProcess() {
  // A stage that already has a counter need not wait for a product to be announced.
  _isReady = HasCounter();
  _stage.preparedProductAddCallback.Add(
      this, [this](int kind) { _isReady = kind == GameConfig::PizzaIndex; });
  co_await Until{[this] { return _isReady; }};
  // Only those who pay call others in, so a crowd that found no counter would be the last.
  co_await Until{[this] { return HasCounter(); }};

  // Subscribed after both waits, so OnCustomerOut cannot spawn anyone before there is a counter.
  _stage.customerOutCallback.Add(this, &CustomerSpawner::OnCustomerOut);
  const int count = _stage.StageBaseData().NpcCount;
  co_await Burst(count, count);
}

Routine CustomerSpawner::SpawnCustomers(int maxCustomerCount) {
  // With 5, this goes on while fewer than six are present and spawns at most six, since the
  // ordinals 0 to 5 are all allowed.
  return Burst(maxCustomerCount + 1, maxCustomerCount);
}

Routine CustomerSpawner::Burst(int mostPresent, int lastOrdinal) {
  for (int spawned = 0; isFull(mostPresent) && spawned <= lastOrdinal; ++spawned) {
    SpawnCustomer();
    co_await Seconds{TableManager::Config_Setting().CustomerInviteCoolTime};
  }
}

// The one who paid counts until it has walked out, so a full shop is over-full for a while.
void CustomerSpawner::OnCustomerOut() {
  // With an NpcCount of 5 and five present, the replacement makes six until the one who paid has
  // left.
  if (!isFull(_stage.StageBaseData().NpcCount)) return SpawnCustomer();
  // A running refill already fills the shop, and a second one would double the pace.
  if (!_refill.IsRunning()) _refill = _stage.StartRoutine(Refill());
}

Routine CustomerSpawner::Refill() {
  for (float waited = 0; isFull(_stage.StageBaseData().NpcCount); co_await NextFrame{}) {
    waited += kFrameTime;
    // The continue still passes through the co_await in the loop header, so each round takes a
    // frame.
    if (waited < TableManager::Config_Setting().CustomerInviteCoolTime) continue;
    SpawnCustomer();
    waited = 0;
  }
}

void CustomerSpawner::SpawnCustomer() {
  GameScene& scene = *GameScene::Instance();
  const Ref<Customer> customer = PrefabManager::Instance()->GetPrefab<Customer>(
      PrefabManager::KEY_Customer, *scene.customerParent);
  scene.currentCustomers.push_back(customer);
  customer->SetPosition(_stage.MartDoors().front()->NPCSpawnPosition()->Position());
  customer->Init(_stage.NpcSpawnPoint());
}

}  // namespace qb
