#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/drive/Driver.h"

namespace qb {

// Running totals since the first launch. The difference of two describes the time between them.
struct Tally {
  Tally operator-(const Tally& earlier) const;

  double IncomePerMinute() const;
  double DinersPerMinute() const;
  // Means over the time.
  double ShareOfSeatsTaken() const;
  double ShareOfTimeSoldOut() const;
  double QueueLength() const;

  double seconds = 0;
  // What reached the purse, start money apart.
  double earned = 0;
  double diners = 0;
  // Each of these is multiplied by the seconds for which it held.
  double seats = 0;
  double seatsTaken = 0;
  double soldOut = 0;
  double queue = 0;
};

struct Purchase {
  bool IsSlot() const { return level > 0; }

  Tally when;
  // These describe a slot, and are left empty for an upgrade.
  int level = 0;
  std::string kind;
  double cost = 0;
};

// The time in one shop, from arriving there.
struct ShopVisit {
  double Seconds() const { return (samples.back() - samples.front()).seconds; }
  // The longest time without a purchase.
  double LongestWait() const;
  // What happened between two shares of the visit, such as 0 and 0.25 for its first quarter.
  Tally Part(double from, double to) const;

  int stage = 0;
  bool isComplete = false;
  std::vector<Purchase> purchases;
  // A few seconds apart; never empty.
  std::vector<Tally> samples;
};

// What was measured while the bot played a fresh install, declining every advertisement and offer.
struct Playthrough {
  using Watcher = std::function<void(const GameState&)>;

  // Plays up to the last slot of the last shop, or gives up after four game hours. The watcher
  // sees the floor a few times a second.
  static Playthrough Measure(Driver& driver, const Watcher& watcher = {});

  std::optional<double> firstSale;
  std::vector<ShopVisit> shops;
  // Whatever the game could not find, and the texts that were seen not to fit.
  std::set<std::string> missing;
  std::set<std::string> clipped;
  // Where the bot was and what it was about, if it gave up.
  std::string failure;
};

}  // namespace qb
