/*
 * Hands the three player boosts out to the buff areas of a stage and brings them back after a
 * wait. The areas write their wait into buffTimer through buffActiveCB, coBuffTimer counts it
 * down, and ShowBuffArea reads it before it picks an area.
 */
#include "stage/buffs/BuffOffers.h"

#include <algorithm>

#include "characters/Player.h"
#include "core/GameUtil.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/buffs/BuffArea.h"
#include "stage/products/ProductStacker.h"
#include "tables/TableManager.h"

namespace qb {

void BuffOffers::InitBuffArea() {
  buffAreas.clear();
  for (BuffArea* area : _stage.GetNode().GetComponentsInChildren<BuffArea>()) {
    buffAreas.emplace_back(area);
    area->InitBuff(E_BuffGroup::None);
    area->buffActiveCB.Set(
        this, [this](E_BuffGroup group, float seconds) { buffTimer[group] = seconds; });
  }
  // Comes after the callbacks are set, because an offer reports its wait as soon as its routine
  // runs.
  ShowAll();
  co_BuffTimer.Stop();
  co_BuffTimer = _stage.StartRoutine(coBuffTimer());
}

void BuffOffers::ShowAll() {
  ShowBuffArea(E_BuffGroup::PlayerPrice);
  ShowBuffArea(E_BuffGroup::PlayerStack);
  ShowBuffArea(E_BuffGroup::PlayerSpeed);
}

bool BuffOffers::IsConditionMet(E_BuffGroup group) const {
  const Table_RewardAD_Data& offer = TableManager::RewardAD().FindBuff(group);
  if (offer.Condition == E_Condition::Open)
    return _stage.GetLatetsUnlockLevel() >= offer.ConditionValue;
  if (offer.Condition != E_Condition::Stack) return true;

  const auto& hands = GameScene::Instance()->player->ProductStackers();
  // Each stacker must reach the value by itself: for 5, stackers of 5 and 4 fail.
  return std::all_of(hands.begin(), hands.end(), [&](const ProductStacker* hand) {
    return hand->maxProductCount >= offer.ConditionValue;
  });
}

void BuffOffers::ShowBuffArea(E_BuffGroup bufftype) {
  const auto coolDown = buffTimer.find(bufftype);
  // The routine below waits until the count is under 0, but a purchase that calls ShowAll can
  // bring the offer back from 1 on.
  if (!IsConditionMet(bufftype) || (coolDown != buffTimer.end() && coolDown->second > 1)) return;
  for (const BuffArea* area : buffAreas) {
    if (area->BuffType() == bufftype && area->IsOffering()) return;
  }

  GameUtil::ShuffleByDistance(buffAreas, GameScene::Instance()->player->GetNode());
  for (BuffArea* area : buffAreas) {
    // An area keeps the group it last offered, so another group cannot take it over here. Unused
    // areas go to whichever group asks first.
    if (area->BuffType() == E_BuffGroup::None || area->BuffType() == bufftype) {
      return area->ShowBuffArea(bufftype);
    }
  }
}

// A group loses a second for each area that last offered it and is idle.
Routine BuffOffers::coBuffTimer() {
  while (true) {
    co_await Seconds{1};
    for (auto& [group, secondsLeft] : buffTimer) {
      // A copy, since an offer puts the areas in another order.
      for (const BuffArea* area : std::vector(buffAreas)) {
        // If the offer is still held back, the count stays below 0 and the next tick tries again.
        // The new wait overwrites an entry that is already in the map, so the loop around it stays
        // valid.
        if (area->BuffType() == group && !area->IsOffering() && --secondsLeft < 0)
          ShowBuffArea(group);
      }
    }
    co_await NextFrame{};
  }
}

}  // namespace qb
