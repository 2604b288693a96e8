/*
 * Turns one look at the shop into a list of errands, in which an earlier place means a higher
 * priority. ChooseErrands makes a Planner for a single use; Plan calls the small functions in
 * order of urgency, and each adds nothing when its own conditions fail. The same errand can be
 * listed twice, by the arrow and by the work of the shop, under one name. An errand holds copies
 * of a place, an index and a few values, not pointers into the state, so it can outlive the state
 * that it was planned from.
 */
#include "tools/bot/Errands.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "core/GameConfig.h"
#include "tools/bot/Clerk.h"

namespace qb {
namespace {

using Facility = GameState::Facility;
using Stock = GameState::Stock;

// An arrow hangs about this far over the spot that it means.
constexpr Vec2 kArrowHeight{0, 0.75f};
constexpr float kArrowAim = 0.6f;
// Takings of this many bills are worth a walk of their own. Tips are small change, and can wait.
constexpr int kTallPile = 30;
// A stack of this many needs no more for now.
constexpr int kWellStocked = 7;

bool IsBought(const Facility& facility) { return facility.state == Facility::State::Purchased; }
bool IsGate(const Facility& facility) { return facility.kind == "Facility_Exit"; }
bool IsCounter(const Facility& facility) { return facility.kind == "FacilityCounter"; }
bool IsDriveThrough(const Facility& facility) { return facility.kind == "FacilityVehicleCounter"; }
bool IsTill(const Facility& facility) { return IsCounter(facility) || IsDriveThrough(facility); }
bool IsPacker(const Facility& facility) { return facility.kind == "FacilityPackageMaker"; }

// 0 with empty hands.
int CarriedKind(const GameState& state) {
  // The first item stands for the whole stack, and Fetch keeps to this by asking for no second
  // kind while the hands hold one.
  return state.player.carrying.empty() ? 0 : state.player.carrying.front();
}

bool HasFullHands(const GameState& state) {
  return std::ssize(state.player.carrying) >= state.player.capacity;
}

// Null when the facility has no such stack.
const Stock* InputOf(const Facility& facility, int kind) {
  const auto stock = std::ranges::find(facility.inputs, kind, &Stock::kind);
  return stock == facility.inputs.end() ? nullptr : &*stock;
}

bool HasRoomFor(const Facility& facility, int kind) {
  const Stock* stock = InputOf(facility, kind);
  return stock && stock->count < stock->capacity;
}

bool CanServe(const Facility& counter) {
  return counter.queue > 0 &&
         std::ranges::all_of(counter.inputs, [](const Stock& stock) { return stock.count > 0; });
}

// How many more of a kind the waiting car wants than the counter holds.
int ShortOf(const Facility& driveThrough, const Stock& stock) {
  // With 4 ordered and 1 on the counter this gives 3; with 6 there it gives -2, which the callers
  // read as enough.
  const auto line = driveThrough.order.find(stock.kind);
  return line == driveThrough.order.end() ? 0 : line->second - stock.count;
}

bool CanServeCar(const Facility& driveThrough) {
  return !driveThrough.order.empty() &&
         std::ranges::all_of(driveThrough.inputs,
                             [&](const Stock& stock) { return ShortOf(driveThrough, stock) <= 0; });
}

bool CanPack(const Facility& packer) {
  return packer.inputs.front().count > 0 && packer.output->count < packer.output->capacity;
}

// Lists errands for one look at the shop. Each of the small functions adds its errand, if that can
// be done now.
class Planner {
 public:
  explicit Planner(const GameState& state) : _state(state) {}

  std::vector<Errand> Plan(const BotHabits& habits) && {
    if (habits.followsArrow) FollowArrow();
    if (!habits.runsShop) return std::move(_errands);
    for (const Facility* gate : Bought(IsGate)) {
      Buy(*gate);
      Collect(*gate, 1);
    }
    if (const Facility* slot = NextSlot(_state)) Buy(*slot);
    // What is already in the hands goes out before more is fetched, to the neediest stack first.
    for (const auto& [urgency, need] : Needs()) {
      if (need.kind == CarriedKind(_state)) Deliver(*need.facility);
    }
    Wake(_state.player.at);
    for (const Facility* driveThrough : Bought(IsDriveThrough)) Serve(*driveThrough);
    for (const Facility* till : Bought(IsTill)) Collect(*till, kTallPile);
    for (const Facility* counter : Bought(IsCounter)) {
      if (!counter->isStaffed) Serve(*counter);
    }
    Restock();
    CollectTallestFirst();
    return std::move(_errands);
  }

 private:
  struct Need {
    const Facility* facility;
    int kind;
  };

  template <class Filter>
  std::vector<const Facility*> Bought(Filter filter) const {
    std::vector<const Facility*> matches;
    for (const Facility& facility : _state.facilities) {
      if (IsBought(facility) && filter(facility)) matches.push_back(&facility);
    }
    return matches;
  }

  // `isDone` is asked with the state and the same facility as they are then.
  template <class Done>
  void Add(std::string_view verb, const Facility& facility, const std::string& spot, float patience,
           Done isDone) {
    // The facility is found again by its level, which has to be one more than its place in the
    // list: level 3 is at index 2.
    _errands.push_back({fmt::format("{} {}", verb, facility.level), facility.spots.at(spot),
                        [index = facility.level - 1, isDone](const GameState& now) {
                          // A list that has become too short, as another shop's may be, ends the
                          // errand instead of being read past its end.
                          return index >= std::ssize(now.facilities) ||
                                 isDone(now, now.facilities[index]);
                        },
                        patience});
  }

  void FollowArrow() {
    // A guide on the screen itself is the clerk's to tap.
    if (!_state.guide || _state.guide->isOnScreen) return;
    // An arrow at (2, 5.75) means the spot at (2, 5).
    const Vec2 aim = _state.guide->point - kArrowHeight;
    if (_state.tutorial == E_TutorialType::Guide_WakeupCat) return Wake(aim);

    for (const Facility& facility : _state.facilities) {
      for (const auto& [spot, place] : facility.spots) {
        // The spots of a facility that is not bought yet are passed over, except the one for
        // paying, which counts while payment is taken.
        const bool isShown = spot == "purchase" ? facility.takesPayment : IsBought(facility);
        if (isShown && glm::distance(place, aim) < kArrowAim) Use(facility, spot);
      }
    }
  }

  void Use(const Facility& facility, std::string_view spot) {
    if (spot == "purchase") return Buy(facility);
    // The arrow can point at a gate's money spot with no bills on it; the limit of 0 still sends
    // the cat there, to stand for half a second.
    if (spot == "money") return Collect(facility, IsGate(facility) ? 0 : 1);
    if (spot == "cashier") return Serve(facility);
    if (spot == "maker") return Pack(facility);
    // The spot named product works both ways: with an output it is for taking, and without one for
    // putting down.
    if (spot == "output" || (spot == "product" && facility.output)) return Fetch(facility);
    Deliver(facility);
  }

  void Buy(const Facility& facility) {
    if (!facility.takesPayment || _state.money < facility.remaining) return;
    Add("buy", facility, "purchase", 4, [](const GameState&, const Facility& now) {
      // A gate can be bought and still take payment, so being purchased would end its errand at
      // once; it is over when payment stops.
      return IsGate(now) ? !now.takesPayment : IsBought(now);
    });
  }

  void Collect(const Facility& facility, int atLeast) {
    if (facility.bills < atLeast) return;
    Add("collect", facility, "money", facility.bills > 0 ? 4 : 0.5f,
        [hadBills = facility.bills > 0](const GameState&, const Facility& now) {
          // Without bills at the start there is nothing to see vanish, so the short patience ends
          // the errand.
          return hadBills && now.bills == 0;
        });
  }

  void CollectTallestFirst() {
    std::vector<const Facility*> piles =
        Bought([](const Facility& facility) { return facility.bills > 0; });
    // Negating the bills puts the tallest first, and the level settles ties: piles of 5, 12 and 12
    // come as 12, 12, 5, the lower level leading.
    std::ranges::sort(piles, {},
                      [](const Facility* pile) { return std::pair(-pile->bills, pile->level); });
    for (const Facility* pile : piles) Collect(*pile, 1);
  }

  void Wake(Vec2 near) {
    if (_state.sleepers.empty()) return;
    const Vec2 sleeper =
        std::ranges::min(_state.sleepers, {}, [&](Vec2 at) { return glm::distance(at, near); });
    // The name has no level, so giving up on one sleeper shuns the others for a while too.
    _errands.push_back({"wake", sleeper, [sleeper](const GameState& now) {
                          return std::ranges::count(now.sleepers, sleeper) == 0;
                        }});
  }

  void Serve(const Facility& till) {
    const auto canServe = IsDriveThrough(till) ? CanServeCar : CanServe;
    if (!canServe(till)) return;
    Add("serve", till, "cashier", 5,
        [](const GameState&, const Facility& now) { return now.queue == 0 && now.order.empty(); });
  }

  void Pack(const Facility& packer) {
    // Packing has no end of its own: it lasts for 2.5 seconds after the arrival, and being shunned
    // afterwards gives fetching its turn.
    if (CanPack(packer))
      Add("pack", packer, "maker", 2.5f, [](const GameState&, const Facility&) { return false; });
  }

  void Deliver(const Facility& facility) {
    const int kind = CarriedKind(_state);
    if (!HasRoomFor(facility, kind)) return;
    Add("deliver", facility, IsPacker(facility) ? "input" : "product", 3,
        [kind](const GameState& state, const Facility& now) {
          return CarriedKind(state) != kind || !HasRoomFor(now, kind);
        });
  }

  // What is in the way in the cat's hands goes to whoever has room for it, or else into the bin.
  void Fetch(const Facility& source) {
    const int carried = CarriedKind(_state);
    if (source.output->count == 0 && IsPacker(source)) Pack(source);
    if (source.output->count == 0) return;
    // More of the same kind is added while there is room; carrying kind 1 to a source of kind 2,
    // or coming with full hands, means unloading first.
    if (carried != 0 && (carried != source.output->kind || HasFullHands(_state)))
      return EmptyHands();

    Add("fetch", source, IsPacker(source) ? "output" : "product", 3,
        [](const GameState& state, const Facility& now) {
          return HasFullHands(state) || now.output->count == 0;
        });
  }

  void EmptyHands() {
    for (const Facility* taker :
         Bought([](const Facility& facility) { return !facility.inputs.empty(); })) {
      Deliver(*taker);
    }
    // Bins are listed after the takers, so that goods are thrown away only when each delivery is
    // ruled out or shunned.
    for (const Facility* bin :
         Bought([](const Facility& facility) { return facility.kind == "FacilityTrashCan"; })) {
      Add("bin", *bin, "input", 6,
          [](const GameState& state, const Facility&) { return CarriedKind(state) == 0; });
    }
  }

  // The stacks with room, by how many they hold; the side lines count as fuller than they are.
  std::multimap<int, Need> Needs() const {
    constexpr int kSideLine = 3;
    std::multimap<int, Need> needs;
    int boxesAhead = 0;
    for (const Facility* till : Bought(IsTill)) {
      for (const Stock& stock : till->inputs) {
        const bool isUrgent = ShortOf(*till, stock) > 0;
        // A drive-through that holds 2 and is short of nothing counts as 5, behind a counter that
        // holds 4; a stack that the car waits for counts as 0.
        const int fullness = isUrgent ? 0 : stock.count + (IsCounter(*till) ? 0 : kSideLine);
        // Noted before the check for room, so that a full stack of boxes also holds back the
        // packers.
        if (stock.kind == GameConfig::PizzaPackageIndex) boxesAhead = fullness;
        if (stock.count < stock.capacity) needs.emplace(fullness, Need{till, stock.kind});
      }
    }
    for (const Facility* packer : Bought(IsPacker)) {
      if (Bought(IsDriveThrough).empty()) break;
      const Stock& input = packer->inputs.front();
      // Boxes count along the whole way to the till: a boxesAhead of 4, with 2 items going in and
      // 1 box packed, gives 7, which Restock takes as enough.
      needs.emplace(boxesAhead + input.count + packer->output->count, Need{packer, input.kind});
    }
    return needs;
  }

  void Restock() {
    for (const auto& [fullness, need] : Needs()) {
      // The map is sorted by fullness, so the first stack at 7 or more ends the search.
      if (fullness >= kWellStocked) break;
      if (need.kind == CarriedKind(_state)) continue;

      std::vector<const Facility*> sources = Bought([&](const Facility& facility) {
        return facility.output && facility.output->kind == need.kind;
      });
      std::ranges::sort(sources, {}, [](const Facility* source) {
        return std::pair(-source->output->count, source->level);
      });
      for (const Facility* source : sources) {
        // An unstaffed packer is worked before its boxes are taken, since Pack adds its errand
        // first.
        if (IsPacker(*source) && !source->isStaffed) Pack(*source);
        Fetch(*source);
      }
    }
  }

  const GameState& _state;
  std::vector<Errand> _errands;
};

}  // namespace

std::vector<Errand> ChooseErrands(const GameState& state, const BotHabits& habits) {
  return Planner(state).Plan(habits);
}

const GameState::Facility* NextSlot(const GameState& state) {
  const auto slot =
      std::ranges::find(state.facilities, Facility::State::Purchasable, &Facility::state);
  return slot == state.facilities.end() ? nullptr : &*slot;
}

}  // namespace qb
