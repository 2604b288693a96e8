/*
 * Has a bot play the game and records the sales, purchases and samples of each shop. Measure gives
 * the bot a condition for stopping, and whenever that is asked, it feeds the state to Recorder,
 * which adds the change since the previous look to one running Tally. Samples and purchases are
 * copies of that Tally, so figures for a stretch of time come from subtracting two of them, as
 * Part does.
 */
#include "tools/pace/Playthrough.h"

#include <algorithm>

#include "tables/TableManager.h"
#include "tools/bot/Bot.h"

namespace qb {
namespace {

using Facility = GameState::Facility;

constexpr float kLongestPlay = 4 * 60 * 60;
constexpr double kSecondsBetweenSamples = 5;

double Ratio(double part, double whole) { return whole > 0 ? part / whole : 0; }

bool IsOpenCounter(const Facility& facility) {
  return facility.kind == "FacilityCounter" && facility.state == Facility::State::Purchased;
}

// Writes a playthrough down by comparing each look at the game with the one before.
class Recorder {
 public:
  explicit Recorder(Playthrough& play) : _play(play) {}

  void Look(const GameState& state, double seconds) {
    // The clock moves on while the game loads, but no trade is tallied then, and _before stays at
    // the last floor that was loaded.
    const double elapsed = seconds - std::exchange(_tally.seconds, seconds);
    _play.missing.insert(state.missing.begin(), state.missing.end());
    if (state.loading) return;

    if (_play.shops.empty() || Shop().stage != state.stage) {
      // The first look at a shop only opens its visit with one sample, as _before still shows
      // another shop or none.
      _play.shops.push_back({.stage = state.stage, .samples = {_tally}});
    } else if (!Shop().isComplete) {
      // The tally has to be brought up to date before purchases and samples copy it.
      CountTrade(state, elapsed);
      NotePurchases(state);
      Shop().isComplete = state.points >= state.totalPoints;
      if (Shop().isComplete || seconds >= Shop().samples.back().seconds + kSecondsBetweenSamples)
        Shop().samples.push_back(_tally);
    }
    _before = state;
  }

 private:
  ShopVisit& Shop() { return _play.shops.back(); }

  void CountTrade(const GameState& state, double elapsed) {
    const auto counter = std::ranges::find_if(state.facilities, IsOpenCounter);
    if (counter == state.facilities.end()) return;

    if (counter->bills > 0 && !_play.firstSale) _play.firstSale = _tally.seconds;
    // Only a net rise counts: from 50 to 80 adds 30, from 80 to 20 adds nothing.
    _tally.earned += std::max(BigInt(state.money - _before.money).get_d(), 0.0);
    // Weighted with time: 3 waiting for half a second adds 1.5.
    _tally.queue += counter->queue * elapsed;
    if (std::ranges::count(counter->inputs, 0, &GameState::Stock::count) > 0)
      _tally.soldOut += elapsed;
    for (const Facility& table : state.facilities) {
      _tally.seats += table.seats * elapsed;
      _tally.seatsTaken += table.diners * elapsed;
      // More seated than before means new diners: 2 to 4 adds 2, 4 to 1 adds none. The index
      // relies on facilities standing in order of level, from 1.
      _tally.diners += std::max(table.diners - _before.facilities[table.level - 1].diners, 0);
    }
  }

  // Money that leaves the purse while a popup is open buys an upgrade.
  void NotePurchases(const GameState& state) {
    if (state.money < _before.money && !_before.popups.empty())
      Shop().purchases.push_back({_tally});
    if (state.points == _before.points) return;

    const auto rows = TableManager::Stage().GetStageData(state.stage);
    for (const Facility& now : state.facilities) {
      const int index = now.level - 1;
      if (now.state != Facility::State::Purchased || _before.facilities[index].state == now.state)
        continue;
      Shop().purchases.push_back({_tally, now.level, now.kind, rows[index].UnlockCost.get_d()});
    }
  }

  Playthrough& _play;
  Tally _tally;
  GameState _before;
};

}  // namespace

// The values go by position, so they must keep the order of the fields in Tally.
Tally Tally::operator-(const Tally& earlier) const {
  return {seconds - earlier.seconds, earned - earlier.earned,         diners - earlier.diners,
          seats - earlier.seats,     seatsTaken - earlier.seatsTaken, soldOut - earlier.soldOut,
          queue - earlier.queue};
}

double Tally::IncomePerMinute() const { return 60 * Ratio(earned, seconds); }
double Tally::DinersPerMinute() const { return 60 * Ratio(diners, seconds); }
double Tally::ShareOfSeatsTaken() const { return Ratio(seatsTaken, seats); }
double Tally::ShareOfTimeSoldOut() const { return Ratio(soldOut, seconds); }
double Tally::QueueLength() const { return Ratio(queue, seconds); }

// The waits from arrival to the first purchase and from the last one to the end count too. A visit
// from 0 to 300 with purchases at 60 and 200 has waits of 60, 140 and 100, so the result is 140.
double ShopVisit::LongestWait() const {
  double longest = 0;
  double last = samples.front().seconds;
  for (const Purchase& purchase : purchases) {
    longest = std::max(longest, purchase.when.seconds - last);
    last = purchase.when.seconds;
  }
  return std::max(longest, samples.back().seconds - last);
}

// The shares pick samples by index, not by time: with 21 samples, 0.25 of the last index, 20, is
// sample 5.
Tally ShopVisit::Part(double from, double to) const {
  const auto at = [this](double share) {
    const auto last = static_cast<double>(samples.size() - 1);
    return samples[std::lround(std::clamp(share, 0.0, 1.0) * last)];
  };
  return at(to) - at(from);
}

Playthrough Playthrough::Measure(Driver& driver, const Watcher& watcher) {
  Playthrough play;
  Recorder recorder(play);
  Bot bot(driver);
  bot.onGlance = [&](const GameState& screen) {
    play.clipped.insert(screen.clipped.begin(), screen.clipped.end());
  };
  const auto isOver = [&](const GameState& state) {
    recorder.Look(state, bot.SecondsPlayed());
    if (watcher) watcher(state);
    // Loading is tested first, because shops may still be empty then.
    return !state.loading && play.shops.back().isComplete &&
           !TableManager::Stage_Base().mapTable.Contains(state.stage + 1);
  };
  if (!bot.PlayUntil(isOver, kLongestPlay)) play.failure = bot.Describe();
  return play;
}

}  // namespace qb
