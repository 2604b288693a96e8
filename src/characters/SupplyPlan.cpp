/*
 * Decides which product a carrier moves next, from which stack and to which. Survey collects the
 * kinds on sale and files the stacks of the stage by kind, as sources and as targets. In a round,
 * FindPopStacker and FindPushStacker choose one of each for the current kind, EndRound lets go of
 * both, and SetNextProductOrder moves on to the next kind. The currentStaff mark on a source is
 * shared with the other carriers, and keeps two stockers from heading for the same stack.
 */
#include "characters/SupplyPlan.h"

#include <algorithm>

#include "characters/Staff.h"
#include "core/GameConfig.h"
#include "save/UserData.h"
#include "stage/StageObject.h"
#include "stage/facilities/FacilityCounter.h"
#include "stage/facilities/FacilityFarm.h"
#include "stage/facilities/FacilityMaker.h"
#include "stage/facilities/FacilityPackageMaker.h"
#include "stage/facilities/FacilityVehicleCounter.h"
#include "stage/products/ProductStacker.h"

namespace qb {
namespace {

// The tutorial has the player carry the first box to a car, so nobody may take it away before.
bool IsKeptForTutorial(int kind) {
  // Both tutorials must be cleared; with only one of them done the box is still kept.
  const UserTutorialData& tutorial = UserData::Instance()->userTutorialData;
  return kind == GameConfig::PizzaPackageIndex &&
         !(tutorial.IsTutorialCleared(E_TutorialType::Guide_StackBox) &&
           tutorial.IsTutorialCleared(E_TutorialType::Guide_SellBox));
}

}  // namespace

template <class Till>
void SupplyPlan::Serve(std::vector<Till*> tills) {
  // The list is a copy, so the cut limits only the kinds served. Survey still files the shelves of
  // all counters as targets.
  if (_scope == Scope::AutoPlay && tills.size() > 1) tills.resize(1);
  for (const Till* till : tills) {
    for (const ProductStacker* stack : till->ProductsStacker()) {
      // Kinds are only appended, so the current position stays valid: with kinds 1 and 2 and the
      // turn at 2, a new 3 leaves the turn at 2.
      if (!Serves(stack->CurrentProductIndex)) _pushProducts.push_back(stack->CurrentProductIndex);
    }
  }
}

bool SupplyPlan::Serves(int kind) const {
  return std::find(_pushProducts.begin(), _pushProducts.end(), kind) != _pushProducts.end();
}

// The order of the stacks matters: a tie goes to the earlier one.
void SupplyPlan::Survey(const StageObject& stage) {
  const auto counters = stage.GetPurchasedFacilitys<FacilityCounter>(E_Facility::Counter);
  const auto lanes = stage.GetPurchasedFacilitys<FacilityVehicleCounter>(E_Facility::Counter);
  const auto packers = stage.GetPurchasedFacilitys<FacilityPackageMaker>(E_Facility::Product);
  // What the vehicle counters sell is served only once there is a packaging machine. Their kinds
  // then come first in the turn.
  if (!packers.empty()) Serve(lanes);
  Serve(counters);

  _pushStackers.clear();
  for (const auto* counter : counters) AddShelves(*counter);
  for (const auto* packer : packers) AddPushStacker(*packer->InputStackers());
  for (const auto* lane : lanes) AddShelves(*lane);

  _popStackers.clear();
  for (const auto* maker : stage.GetPurchasedFacilitys<FacilityMaker>(E_Facility::Product)) {
    AddPopStacker(*maker->GetProductStacker());
  }
  if (_scope == Scope::Stocker) {
    for (const auto* farm : stage.GetPurchasedFacilitys<FacilityFarm>(E_Facility::Counter)) {
      AddPopStacker(*farm->GetProductStacker());
    }
  }
  for (const auto* packer : packers) AddPopStacker(*packer->OutputStacker());
}

void SupplyPlan::AddShelves(const FacilityTill& till) {
  for (ProductStacker* shelf : till.ProductsStacker()) AddPushStacker(*shelf);
}

// Files the stack under the kind it has now. If that changes, only another Survey moves it.
void SupplyPlan::AddPushStacker(ProductStacker& target) {
  _pushStackers[target.CurrentProductIndex].emplace_back(&target);
}

void SupplyPlan::AddPopStacker(ProductStacker& source) {
  _popStackers[source.CurrentProductIndex].emplace_back(&source);
}

int SupplyPlan::Kind() const { return HasKinds() ? _pushProducts[_currentProductOrder] : 0; }

void SupplyPlan::SetNextProductOrder() {
  // With three kinds the position runs 0, 1, 2, 0; with none it stays 0.
  if (++_currentProductOrder >= _pushProducts.size()) _currentProductOrder = 0;
}

void SupplyPlan::FindPopStacker(Staff* reserver) {
  if (IsKeptForTutorial(Kind())) return;
  if (_currentPopStacker && _currentPopStacker->TempProductCount() > 0) return;

  ProductStacker* best = nullptr;
  int bestCount = 0;
  for (ProductStacker* stack : _popStackers[Kind()]) {
    if (stack->currentStaff) continue;
    const auto count = static_cast<int>(stack->StackProducts().size());
    const bool isFull = count >= stack->maxProductCount;
    // The first full stack wins even over a larger count: 4 of 4 beats 6 of 10. Otherwise only a
    // higher count replaces the best, so an empty stack with room is not taken and a tie goes to
    // the earlier one.
    if (isFull || count > bestCount) {
      best = stack;
      bestCount = count;
    }
    if (isFull) break;
  }
  // With nothing better found, the old source is kept along with its reservation.
  if (!best) return;

  // Must come before the change of source, or the old stack would stay reserved and other carriers
  // would pass it by.
  Unreserve();
  _currentPopStacker = best;
  best->currentStaff = reserver;
}

void SupplyPlan::FindPushStacker() {
  const std::vector<Ref<ProductStacker>>& stacks = _pushStackers[Kind()];
  if (stacks.empty() || (_currentPushStacker && !_currentPushStacker->IsMax())) return;

  // Counts of 4, 2 and 2 give the second stack. If all are full one is still chosen, so a target
  // may have no room.
  _currentPushStacker = *std::min_element(stacks.begin(), stacks.end(),
                                          [](const ProductStacker* a, const ProductStacker* b) {
                                            return a->TempProductCount() < b->TempProductCount();
                                          });
}

ProductStacker* SupplyPlan::Source() const { return _currentPopStacker; }

ProductStacker* SupplyPlan::Target() const { return _currentPushStacker; }

void SupplyPlan::Unreserve() const {
  if (_currentPopStacker) _currentPopStacker->currentStaff = nullptr;
}

void SupplyPlan::EndRound() {
  // Needs the source, so it comes before the pointer is cleared.
  Unreserve();
  _currentPopStacker = nullptr;
  _currentPushStacker = nullptr;
}

}  // namespace qb
