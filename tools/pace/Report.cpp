/*
 * Puts the figures of a playthrough into lines of text. Milestones sums up each shop and then
 * lists what was missing or clipped and why the bot gave up, if it did; SlotBySlot follows one
 * shop's purchases and writes a row for each slot.
 */
#include "tools/pace/Report.h"

#include <fmt/format.h>

#include <cmath>

namespace qb {

std::string MinutesAndSeconds(double seconds) {
  // Rounded before it is split, so 59.7 becomes 1:00 and not 0:60.
  const long whole = std::lround(seconds);
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

std::string Milestones(const Playthrough& play) {
  std::string text =
      fmt::format("first sale {}\n", play.firstSale ? MinutesAndSeconds(*play.firstSale) : "never");
  for (const ShopVisit& shop : play.shops) {
    // The last quarter of the visit, set against the first quarter below.
    const Tally end = shop.Part(0.75, 1);
    text += fmt::format(
        "shop {}: {} {}, {} purchases, longest wait {}, income {:.0f} to {:.0f} a minute, "
        "{:.0f}% of the seats taken at the end\n",
        shop.stage, shop.isComplete ? "complete in" : "unfinished after",
        MinutesAndSeconds(shop.Seconds()), shop.purchases.size(),
        MinutesAndSeconds(shop.LongestWait()), shop.Part(0, 0.25).IncomePerMinute(),
        end.IncomePerMinute(), 100 * end.ShareOfSeatsTaken());
  }
  for (const std::string& name : play.missing) text += fmt::format("missing: {}\n", name);
  for (const std::string& label : play.clipped) text += fmt::format("clipped: {}\n", label);
  if (!play.failure.empty()) text += fmt::format("gave up: {}\n", play.failure);
  return text;
}

std::string SlotBySlot(const ShopVisit& shop) {
  std::string text = fmt::format(
      "shop {:<22}  cost    at  wait  upgrades  income  diners  seated  sold out  queue\n",
      shop.stage);
  Tally lastSlot = shop.samples.front();
  double lastPurchase = lastSlot.seconds;
  double longestWait = 0;
  int upgrades = 0;
  for (const Purchase& purchase : shop.purchases) {
    const double now = purchase.when.seconds;
    // An upgrade ends a wait too. After a slot at 0, an upgrade at 40 and a slot at 100 give waits
    // of 40 and 60, so the second slot's row shows 1:00 and one upgrade.
    longestWait = std::max(longestWait, now - std::exchange(lastPurchase, now));
    if (!purchase.IsSlot()) {
      ++upgrades;
      continue;
    }
    // Measured from the slot before, or from arrival for the first, across any upgrades between.
    const Tally since = purchase.when - std::exchange(lastSlot, purchase.when);
    // The widths match the heading above, so the two change together.
    text += fmt::format(
        "{:>4} {:<22}{:>6.0f}{:>6}{:>6}{:>10}{:>8.0f}{:>8.1f}{:>7.0f}%{:>9.0f}%{:>7.1f}\n",
        purchase.level, purchase.kind, purchase.cost,
        MinutesAndSeconds(now - shop.samples.front().seconds),
        MinutesAndSeconds(std::exchange(longestWait, 0)), std::exchange(upgrades, 0),
        since.IncomePerMinute(), since.DinersPerMinute(), 100 * since.ShareOfSeatsTaken(),
        100 * since.ShareOfTimeSoldOut(), since.QueueLength());
  }
  return text;
}

}  // namespace qb
