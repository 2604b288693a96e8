/*
 * Takes a customer from the counter to the street: it finds a seat, lays its pieces on the table,
 * eats, perhaps sleeps, and walks out through the nearest door. The steps share _nextDisplay,
 * which FindSeat sets, LayTable and Eat use for the plates, and MoveOutProcess clears as it gives
 * up the seat. They must therefore run in this order, as the life process awaits them.
 */
#include <algorithm>

#include "characters/Checkout.h"
#include "characters/Customer.h"
#include "core/GameConfig.h"
#include "core/GameUtil.h"
#include "core/ResourcesLoader.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "save/UserData.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/facilities/FacilityTable.h"
#include "stage/products/Product.h"
#include "stage/products/ProductStacker.h"
#include "stage/triggers/MartDoor.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager.h"

namespace qb {
namespace {

// Until then meals are short and every diner dozes off, for the tutorial's sake.
bool HasLearnedToWake() {
  return UserData::Instance()->userTutorialData.IsTutorialCleared(E_TutorialType::Guide_WakeupCat);
}

// The first that has room and has not been full since all of them last were.
FacilityTable* ChooseTable(const std::vector<Ref<FacilityTable>>& tables) {
  const auto wasFull = [](const FacilityTable* table) { return table->TableOccupied; };
  // Only the tables passed in are looked at and reset. If A and B both have room and only A is
  // marked, B is taken; if both are marked, both marks go and A is taken. An empty list ends in
  // null.
  if (std::all_of(tables.begin(), tables.end(), wasFull)) {
    for (FacilityTable* table : tables) table->TableOccupied = false;
  }
  for (FacilityTable* table : tables) {
    // Room is checked again because FindSeat lets a tick pass after making the list, and another
    // customer may have sat down by then.
    if (table->RemainTableCount() > 0 && !wasFull(table)) return table;
  }
  return nullptr;
}

bool HoldsAnything(const ProductStacker* plate) { return plate->CurrentProductCount() > 0; }

}  // namespace

Routine Customer::MoveTableProcess() {
  co_await FindSeat();
  co_await LayTable();
  co_await Seconds{1};
  co_await Eat();
}

Routine Customer::FindSeat() {
  // There is no limit on the tries: the customer stays where it is, looking again each tick, until
  // a table is found.
  while (!_nextDisplay) {
    const std::vector<Ref<FacilityTable>> candidates = TablesWithRoom();
    co_await Seconds{kTick};
    _nextDisplay = ChooseTable(candidates);
  }
  const int seat = _nextDisplay->AddWaitCustomer(this);
  SetDestination(*_nextDisplay->GetRallyPoint(seat), _nextDisplay->GetRallyPointDir(seat));
  co_await UntilStopped();
}

// Each pass offers every hand to every plate of the same kind. It waits a tick only when nothing
// moved, and ends once the hands are empty, so a customer that holds nothing passes straight
// through.
Routine Customer::LayTable() {
  while (GetAllStackerCurrentCount() > 0) {
    bool hasMoved = false;
    for (ProductStacker* hand : productStacker) {
      for (ProductStacker* plate : _nextDisplay->Plates()) {
        if (plate->CurrentProductIndex == hand->CurrentProductIndex)
          hasMoved |= plate->TryPop(hand);
      }
    }
    _nextDisplay->Plates().at(currentStackOrder)->currentPushCooltime += kTick;
    if (!hasMoved) co_await Seconds{kTick};
  }
}

// A diner eats whatever is on the table, whoever brought it.
Routine Customer::Eat() {
  const float eatTime = HasLearnedToWake() ? static_cast<float>(GameConfig::CustomerEatTime())
                                           : TableManager::Config_Setting().TutorialEatTime;
  // A copy of the list, so the loops can go on across the waits. The plates themselves are shared
  // with the other diners.
  const std::vector<Ref<ProductStacker>> plates = _nextDisplay->Plates();
  while (std::any_of(plates.begin(), plates.end(), HoldsAnything)) {
    for (ProductStacker* plate : plates) {
      // Checked again for each plate, because another diner may have emptied it while this one was
      // waiting.
      const Ref<Product> product = HoldsAnything(plate) ? plate->Pop(kAnyKind, true) : nullptr;
      if (!product) continue;

      ShowEating(*product);
      co_await Seconds{eatTime};
      // The callback keeps the table itself, because _nextDisplay belongs to the customer and is
      // cleared when it leaves.
      FacilityTable* table = _nextDisplay;
      Tween::LocalMove(product->GetNode(), Vec3(0), kTick).OnComplete(table, [table, product] {
        table->CounterPop(product, {});
      });
    }
  }
  SetAnimationTrigger("Stop");
}

void Customer::ShowEating(Product& product) {
  const bool isFood = product.productIndex == GameConfig::PizzaIndex;
  const int stage = UserData::Instance()->currentStageIndex;
  const Sprite* sprite = ResourcesLoader::LoadAtlasSprite(
      ResourcesLoader::Atlas_Product,
      GameUtil::GetEatProductPath(product.productIndex, stage, isFood));
  for (SpriteRenderer* picture : _eatPictures) picture->sprite = sprite;
  SetAnimationTrigger(isFood ? "EatPizza" : "EatCoke");
  // The cat's own pictures show the piece from here on, so the product is hidden while it is being
  // eaten.
  product.EnableGraphic(false);
}

// A customer dozes at the table until somebody wakes it.
Routine Customer::SleepProcess() {
  co_await Seconds{kTick};
  // Once the lesson is cleared, a draw of 6 sleeps and a draw of 5 leaves awake.
  IsSleep = Random::Range(0, 10) > 5 || !HasLearnedToWake();
  if (!IsSleep) co_return;

  SetAnimationTrigger("Sleep");
  // The flag is cleared from outside, by the player's touch in OnTouch or by WakeUp.
  co_await Until{[this] { return !IsSleep; }};
  SetAnimationTrigger("Wake");
  TutorialManager::Instance()->ClearTutorial(E_TutorialType::Guide_WakeupCat);
  SoundManager::Instance()->PlaySFX(SFXType::SFX_Wakeup_Cat, bodyTransform);
}

Routine Customer::MoveOutProcess() {
  co_await Seconds{kTick};
  SetAnimationTrigger("Run");
  std::exchange(_nextDisplay, nullptr)->RemoveWaitCustomer(this);
  bodyAnimator->SetLayerWeight(ProductStacker::kCarryingLayer, 0);

  const StageObject& stage = *GameScene::Instance()->currentStage;
  const Ref<MartDoor> door = stage.MartDoors().at(stage.GetNearestDoor(GetNode().Position2D()));
  // The way out has two legs. Reaching the door swaps the handler for Leave and sets the spawn
  // position as the next goal; reaching that ends the visit.
  destinationReachedEvent.Set(this, [this, door] {
    destinationReachedEvent.Set(this, &Customer::Leave);
    SetDestination(*door->NPCSpawnPosition(), RallyPointDir::None);
  });
  SetDestination(*door->MartDoorPosition(), RallyPointDir::None);
}

// Only a customer that has walked all the way out is counted; one that is killed otherwise is not.
void Customer::Leave() {
  UserData::Instance()->UserStageData().CountCustomer();
  Kill(false);
}

}  // namespace qb
