/*
 * Holds the rows of each stage against its floor plan and against the way the game spends, stocks
 * and seats. CheckStages pairs a Stage_Base row with the plan that Documents made and hands both
 * to a StageRules, which runs its checks in turn. Rows and facilities are joined by MatchNum
 * alone. The plan is never woken, so facilities are looked up with the inactive ones included.
 * LargestOrder is shared with the check of the bills.
 */
#include <algorithm>
#include <set>

#include "core/GameConfig.h"
#include "engine/assets/Element.h"
#include "engine/scene/Node.h"
#include "stage/facilities/FacilityCounter.h"
#include "stage/facilities/FacilityDecoration.h"
#include "stage/facilities/FacilityFarm.h"
#include "stage/facilities/FacilityMaker.h"
#include "stage/facilities/FacilityPackageMaker.h"
#include "stage/facilities/FacilityTable.h"
#include "stage/facilities/FacilityTrashCan.h"
#include "stage/facilities/Facility_Exit.h"
#include "tables/TableManager.h"
#include "tools/content-check/Checks.h"
#include "tools/content-check/Documents.h"
#include "tools/content-check/Inspection.h"

namespace qb {
namespace {

constexpr int kPointsOfAStage = 100;
constexpr int kFewestSlots = 20;

// False for null as well, since a dynamic_cast of null is null. The checks rely on that when they
// pass on what FacilityOf found.
template <class Kind>
bool Is(const FacilityBase* facility) {
  return dynamic_cast<const Kind*>(facility) != nullptr;
}

// The group in which customers and staff look for such a facility, if they do.
std::optional<E_Facility> GroupOf(const FacilityBase* facility) {
  if (Is<FacilityTill>(facility) || Is<FacilityFarm>(facility)) return E_Facility::Counter;
  if (Is<FacilityMaker>(facility) || Is<FacilityPackageMaker>(facility)) return E_Facility::Product;
  if (Is<FacilityTable>(facility)) return E_Facility::Table;
  if (Is<FacilityTrashCan>(facility)) return E_Facility::Garbagecan;
  // For such a facility CheckSlot leaves out the rules on groups and stocking.
  return std::nullopt;
}

// The rules for the rows and the floor plan of one stage.
class StageRules {
 public:
  // Keeps references to the inspection and the plan, which must outlive it.
  StageRules(Inspection& inspection, int stage, const Node& plan)
      : _inspection(inspection),
        _stage(stage),
        _plan(plan),
        _rows(TableManager::Stage().GetStageData(stage)),
        _facilities(plan.GetComponentsInChildren<FacilityBase>(Inactive::Include)) {}

  void Check() {
    // The checks below read the first and the last row, so they can't run on an empty list.
    if (!_inspection.Expect(!_rows.empty(), BasePlace(), "stage {} has no slots", _stage)) return;
    CheckChain();
    CheckMatches();
    for (const Table_Stage_Data& row : _rows) {
      // A row without a facility is passed over, as CheckMatches has already reported it.
      if (const FacilityBase* facility = FacilityOf(row)) CheckSlot(row, *facility);
    }
    CheckStartMoney();
    CheckUpgradeTargets();
    CheckDecorations();
  }

 private:
  Place BasePlace() const { return _inspection.Row(TableManager::Stage_Base(), _stage); }
  Place RowPlace(const Table_Stage_Data& row) const {
    return _inspection.Row(TableManager::Stage(), row.Index);
  }
  const FacilityBase* FacilityOf(const Table_Stage_Data& row) const {
    // Gives the first match if there are several, and null if there is none.
    const auto match = std::ranges::find(_facilities, row.MatchNum, &FacilityBase::MatchNum);
    return match == _facilities.end() ? nullptr : *match;
  }

  void CheckChain();
  void CheckMatches();
  void CheckSlot(const Table_Stage_Data& row, const FacilityBase& facility);
  void CheckTable(const Table_Stage_Data& row, const FacilityTable& table);
  void CheckStartMoney();
  void CheckUpgradeTargets();
  void CheckDecorations();

  Inspection& _inspection;
  int _stage;
  const Node& _plan;
  std::vector<Table_Stage_Data> _rows;
  std::vector<FacilityBase*> _facilities;
};

// Progress counts the bought slots and takes them for the first ones, so they come in their order.
void StageRules::CheckChain() {
  int level = 0;
  // Stays 0 until a paid slot has been seen.
  int lastPaid = 0;
  for (const Table_Stage_Data& row : _rows) {
    const Place place = RowPlace(row);
    ++level;
    _inspection.Expect(row.Level == level, place, "the Level of this row must be {}", level);
    // Wrong both ways: a free slot of another ContentType, and a paid slot of this one.
    const bool isFree = row.UnlockCost <= 0;
    _inspection.Expect(isFree == (row.ContentType == Table_Stage_Data::kFreeContent), place,
                       "a slot is free exactly when its ContentType is 12");
    if (isFree) {
      _inspection.Expect(row.UnlockLevel == 0 && lastPaid == 0, place,
                         "a free slot works only with UnlockLevel 0, before the paid ones");
      // lastPaid is left alone, so a free slot never becomes a link of the paid chain.
      continue;
    }
    // The first paid slot may name any earlier slot, and each later one must name the paid slot
    // before it. With free slots at 1 and 2, slot 3 may have UnlockLevel 1 or 2, but slot 4 must
    // have 3.
    const bool follows =
        lastPaid > 0 ? row.UnlockLevel == lastPaid : row.UnlockLevel > 0 && row.UnlockLevel < level;
    _inspection.Expect(follows, place,
                       "a paid chain is a straight line: UnlockLevel must be the slot before it");
    // Takes the counted level and not the row's own, so a wrong Level in one row doesn't make the
    // next one look wrong too.
    lastPaid = level;
  }

  _inspection.Expect(std::ssize(_rows) >= kFewestSlots, RowPlace(_rows.back()),
                     "stage {} has {} slots, and a shop needs at least {}", _stage, _rows.size(),
                     kFewestSlots);
  const Table_Stage_Data& first = _rows.front();
  // Must be exactly 0 here, though the loop above also takes a negative cost as free.
  _inspection.Expect(first.UnlockCost == 0 && Is<Facility_Exit>(FacilityOf(first)), RowPlace(first),
                     "the first slot must be the main gate, and free");
  const int points = TableManager::Stage().TotalFacilityPoint(_stage);
  _inspection.Expect(points == kPointsOfAStage, RowPlace(_rows.back()),
                     "FacilityPoint adds up to {} on stage {}, not {}", points, _stage,
                     kPointsOfAStage);
  // Measured against the points the stage really has, even if those don't add up as they should.
  _inspection.Expect(TableManager::Config_Setting().StageAchievePoint <= points,
                     _inspection.Setting("StageAchievePoint"),
                     "stage {} has too few points ever to be left", _stage);
}

// Counts from both sides, since neither is enough. Two rows with one MatchNum each meet a single
// facility and pass the first loop; the second finds two rows for that facility. A facility
// without a row also shows only in the second.
void StageRules::CheckMatches() {
  for (const Table_Stage_Data& row : _rows) {
    const auto count = std::ranges::count(_facilities, row.MatchNum, &FacilityBase::MatchNum);
    _inspection.Expect(count == 1, RowPlace(row), "MatchNum {} meets {} facilities of stage {}",
                       row.MatchNum, count, _stage);
  }
  for (const FacilityBase* facility : _facilities) {
    const auto count = std::ranges::count(_rows, facility->MatchNum(), &Table_Stage_Data::MatchNum);
    _inspection.Expect(count == 1, PlaceOf(facility->GetNode()), "slot {} has {} rows on stage {}",
                       facility->MatchNum(), count, _stage);
  }
}

void StageRules::CheckSlot(const Table_Stage_Data& row, const FacilityBase& facility) {
  const Place place = RowPlace(row);
  // Free slots need no purchase spot.
  _inspection.Expect(row.UnlockCost <= 0 || facility.PurchaseTrigger(), place,
                     "a paid slot needs a facility with a purchase spot");
  if (const auto* table = dynamic_cast<const FacilityTable*>(&facility)) CheckTable(row, *table);

  const std::optional<E_Facility> group = GroupOf(&facility);
  if (!group) return;
  const Table_Facility_Data& kind = TableManager::Facility().Find(row.FacilityIndex);
  _inspection.Expect(kind.FacilityType == *group, place,
                     "the cats look for this facility in group {}, but its row is in {}",
                     EnumName(*group), EnumName(kind.FacilityType));
  // Tables and garbage cans are done here; the rest concerns only what is stocked.
  if (*group != E_Facility::Product && *group != E_Facility::Counter) return;
  _inspection.Expect(row.ValueId1 >= 2, place,
                     "stockers take up a new facility only when its ValueId1 is 2 or more");
  // This rule and the next apply to one kind of facility each, and hold for all others.
  _inspection.Expect(!Is<FacilityMaker>(&facility) || !kind.ProductOutput.empty(), place,
                     "a maker's row of Facility needs a ProductOutput");
  _inspection.Expect(!Is<FacilityTill>(&facility) || !kind.ProductInput.empty(), place,
                     "a counter's row of Facility needs a ProductInput");
}

void StageRules::CheckTable(const Table_Stage_Data& row, const FacilityTable& table) {
  const auto seats = static_cast<int>(table.Seats().size());
  const std::int8_t capacity = TableManager::Facility().Find(row.FacilityIndex).CustomerCapacity;
  _inspection.Expect(seats == capacity, RowPlace(row),
                     "the table has {} seats, but its CustomerCapacity is {}", seats, capacity);
  // Counts every seat as taken by a diner with the largest order: 4 seats and orders of up to 3
  // need room for 12.
  const int needed = seats * LargestOrder();
  _inspection.Expect(TableManager::Config_Setting().ProductStackMaxCounter >= needed,
                     _inspection.Setting("ProductStackMaxCounter"),
                     "a plate must hold {}, or diners at a table for {} wait for ever", needed,
                     seats);
}

// Nobody pays before there is something to sell and somewhere to sit.
void StageRules::CheckStartMoney() {
  const std::vector<int>& money = TableManager::Config_Setting().PlayerMoney;
  const Place place = _inspection.Setting("PlayerMoney");
  // The stage number is used as the index as it is, so stage 1 reads the second entry and needs a
  // list of at least two. The return keeps the read below inside the list.
  if (!_inspection.Expect(_stage < std::ssize(money), place,
                          "PlayerMoney counts from 0 and has no entry for stage {}", _stage)) {
    return;
  }

  // A BigInt, so the sum of the costs can't overflow.
  BigInt cost;
  std::set<int> made;
  bool hasCounter = false;
  bool hasTable = false;
  const auto canSell = [&] {
    return hasCounter && hasTable && made.contains(GameConfig::PizzaIndex) &&
           made.contains(GameConfig::CokeIndex);
  };
  // Slots are bought in order, so everything on the way is paid for, needed or not. With a free
  // gate, a counter at 50, a pizza maker at 50, a table at 30 and a coke maker at 70, the sum is
  // 200.
  for (const Table_Stage_Data& row : _rows) {
    // Asked before a row is added, so the first slot after the shop can sell no longer counts.
    if (canSell()) break;
    const FacilityBase* facility = FacilityOf(row);
    const std::vector<int> output = TableManager::Facility().GetOutProduct(row.FacilityIndex);
    // Only the first product of a maker counts.
    if (Is<FacilityMaker>(facility) && !output.empty()) made.insert(output.front());
    hasCounter |= Is<FacilityCounter>(facility);
    hasTable |= Is<FacilityTable>(facility);
    cost += row.UnlockCost;
  }
  // The rows may also run out before all four are there, and then no sum of money is enough.
  _inspection.Expect(
      canSell() && cost <= money[_stage], place,
      "the start money of stage {} must buy both makers, the counter and a table: {}", _stage,
      cost.get_str());
}

// Of two facilities with one row, only the last would hear of its upgrades.
void StageRules::CheckUpgradeTargets() {
  for (const auto& [index, step] : TableManager::FacilityUpgrade().mapTable) {
    if (step.StageIndex != _stage) continue;
    const auto count =
        std::ranges::count(_rows, step.FacilityIndex, &Table_Stage_Data::FacilityIndex);
    // No slot at all is as wrong as two: the upgrade would then have nothing to act on.
    _inspection.Expect(count == 1, _inspection.Row(TableManager::FacilityUpgrade(), index),
                       "an upgrade needs exactly one slot with facility {}, and there are {}",
                       step.FacilityIndex, count);
  }
}

void StageRules::CheckDecorations() {
  // Includes the inactive ones, so a decoration that is hidden in the plan is found.
  const auto placed = _plan.GetComponentsInChildren<FacilityDecoration>(Inactive::Include);
  std::set<int> earned;
  for (const auto& [index, step] : TableManager::FacilityUpgrade().mapTable) {
    // Below 1 means that the upgrade earns no decoration. A 1 is let through on purpose, to be
    // reported by the next rule.
    if (step.StageIndex != _stage || step.RewardDecoId < 1) continue;
    const Place place = _inspection.Row(TableManager::FacilityUpgrade(), index);
    _inspection.Expect(step.RewardDecoId >= 2, place, "decorations are numbered from 2");
    _inspection.Expect(
        std::ranges::count(placed, step.RewardDecoId, &FacilityDecoration::MatchIndex) > 0, place,
        "stage {} has no decoration {}", _stage, step.RewardDecoId);
    // A set, so a decoration that two upgrades earn counts once towards DecoTotal.
    earned.insert(step.RewardDecoId);
  }
  _inspection.Expect(std::ssize(earned) == TableManager::Config_Setting().DecoTotal,
                     _inspection.Setting("DecoTotal"),
                     "the upgrades of stage {} earn {} decorations", _stage, earned.size());
}

void CheckTutorialTargets(Inspection& inspection) {
  // The number of rows serves as the highest Level, which is right as long as the levels count up
  // from 1, as CheckChain demands. A step may also have Level 0.
  const auto slots = std::ssize(TableManager::Stage().GetStageData(1));
  for (const auto& [index, step] : TableManager::Tutorial().mapTable) {
    inspection.Expect(step.Level >= 0 && step.Level <= slots,
                      inspection.Row(TableManager::Tutorial(), index),
                      "the first stage has no slot {}", step.Level);
  }
}

}  // namespace

int LargestOrder() {
  int largest = 0;
  for (const Table_NPC_Data& breed : TableManager::NPC().Find(E_NPC::Customer)) {
    // MaxStack is exclusive, so 1 and 4 give 3. MinStack is compared too, for a row whose two
    // values are equal: 3 and 3 give 3, not 2. Only customers count, not cars, and without any the
    // result is 0.
    largest = std::max({largest, breed.MinStack, breed.MaxStack - 1});
  }
  return largest;
}

void CheckStages(Inspection& inspection, const Documents& documents) {
  int number = 0;
  for (const auto& [stage, base] : TableManager::Stage_Base().mapTable) {
    // The number goes up with each row, so keys 1, 2, 4 are reported at 4, where 3 was due.
    inspection.Expect(stage == ++number, inspection.Row(TableManager::Stage_Base(), stage),
                      "stages are numbered from 1 without gaps");
    // The number is padded to two digits: stage 3 is Stages/Stage03. Without a plan the stage's
    // other rules are left out.
    if (const Node* plan = documents.Find(fmt::format("Stages/Stage{:02}", stage))) {
      StageRules(inspection, stage, *plan).Check();
    }
  }
  CheckTutorialTargets(inspection);
}

}  // namespace qb
