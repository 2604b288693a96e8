#pragma once

#include <map>
#include <vector>

#include "engine/base/Ref.h"

namespace qb {

class FacilityTill;
class ProductStacker;
class Staff;
class StageObject;

// What one carrier takes from where to where: the kinds that it serves in turn, the stacks that
// give and take each of them, and the two that it has chosen for this round.
class SupplyPlan {
 public:
  // A stocker serves what any counter sells and also fetches from farms; auto-play serves only what
  // the first counter of each sort sells.
  enum class Scope { Stocker, AutoPlay };

  explicit SupplyPlan(Scope scope) : _scope(scope) {}

  // Adds the kinds that have come on sale, and looks all sources and targets up afresh. The round
  // that is under way goes on.
  void Survey(const StageObject& stage);
  void Clear() { *this = SupplyPlan(_scope); }
  bool HasKinds() const { return !_pushProducts.empty(); }
  // Of this round; 0 while there is none.
  int Kind() const;
  void SetNextProductOrder();

  // Keeps a source that still holds something; otherwise takes the first full one, or the fullest,
  // of those that nobody has reserved. A stocker that is given reserves it.
  void FindPopStacker(Staff* reserver);
  // Keeps a target that still has room; otherwise takes the emptiest.
  void FindPushStacker();
  ProductStacker* Source() const;
  ProductStacker* Target() const;
  // Lets others have the source.
  void Unreserve() const;
  void EndRound();

 private:
  using StacksByKind = std::map<int, std::vector<Ref<ProductStacker>>>;

  template <class Till>
  void Serve(std::vector<Till*> tills);
  bool Serves(int kind) const;
  void AddShelves(const FacilityTill& till);
  void AddPushStacker(ProductStacker& target);
  void AddPopStacker(ProductStacker& source);

  Scope _scope;
  // The kinds that it serves.
  std::vector<int> _pushProducts;
  size_t _currentProductOrder = 0;
  // A carrier pushes onto its targets and pops from its sources.
  StacksByKind _pushStackers;
  StacksByKind _popStackers;
  Ref<ProductStacker> _currentPushStacker;
  Ref<ProductStacker> _currentPopStacker;
};

}  // namespace qb
