#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>

#include "bench/Benchmarks.h"
#include "bench/BusyShop.h"

namespace qb {
namespace {

// The pages that the process has in memory, those of shared libraries included.
double ResidentMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kibibytes = 0; word == field && status >> kibibytes) return kibibytes * 1024 / 1e6;
  }
  throw DriveError("the system does not tell how much memory is in use");
}

void TourShops(BusyShop& shop, int changes, float secondsInEach) {
  for (int change = 0; change < changes; ++change) {
    BusyShop::LeaveFor(UserData::Instance()->currentStageIndex % BusyShop::kStage + 1);
    FinishLoading(shop.game);
    shop.bot.Play(secondsInEach);
  }
}

}  // namespace

// The count starts after one visit to each shop, which loads it and fills the pools.
void MeasureMemory(benchmark::State& state, Length length) {
  constexpr int kChanges = 50;
  const auto secondsInEach = static_cast<float>(Amount(length, 2 * 3600 / kChanges, 1));
  BusyShop shop;
  TourShops(shop, BusyShop::kStage, secondsInEach);
  const double before = ResidentMegabytes("VmRSS:");
  TourShops(shop, Amount(length, kChanges, 1), secondsInEach);

  state.counters["memory_peak"] = ResidentMegabytes("VmHWM:");
  state.counters["memory_drift"] = std::abs(ResidentMegabytes("VmRSS:") / before - 1) * 100;
}

}  // namespace qb
