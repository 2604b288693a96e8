#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/Benchmarks.h"
#include "bench/BusyShop.h"
#include "bench/MeasuringRenderer.h"
#include "bench/Samples.h"

namespace qb {
namespace {

// The window that the game opens on a display of 1920 x 1080.
constexpr Vec2 kLaptopWindow{559, 994};

struct PictureCost {
  Samples real;
  Samples processor;
  Samples againstSdl;
  Samples overdraw;
  Samples batches;
};

// A picture each game second while the bot goes about its work. The game and SDL alone take turns
// at it, so that a busy machine slows both alike.
PictureCost DrawWhilePlaying(MeasuringRenderer& renderer, BusyShop& shop, int pictures) {
  PictureCost cost;
  for (int i = 0; i < pictures; ++i) {
    shop.bot.Play(1);
    shop.PlayUntilUncovered();
    renderer.RecordGame();
    cost.overdraw.Add(renderer.Overdraw());
    cost.batches.Add(renderer.BatchCount());

    const Stopwatch sdlWatch;
    renderer.Replay();
    const double sdlTime = sdlWatch.Elapsed();

    shop.game->Step();
    const Stopwatch processorWatch(Stopwatch::kAllThreads);
    const Stopwatch watch;
    renderer.DrawGame();
    const double time = watch.Elapsed();
    cost.real.Add(time);
    cost.againstSdl.Add(time / sdlTime);
    cost.processor.Add(processorWatch.Elapsed());
  }
  return cost;
}

// Long enough to buy every upgrade and fill the shop.
void WarmUp(BusyShop& shop, Length length) {
  shop.bot.Play(static_cast<float>(Amount(length, 300, 1)));
}

}  // namespace

void MeasureShopPicture(benchmark::State& state, Length length) {
  MeasuringRenderer renderer;
  BusyShop shop;
  WarmUp(shop, length);
  const PictureCost cost = DrawWhilePlaying(renderer, shop, Amount(length, 150, 1));
  state.counters["picture"] = cost.real.Mean();
  state.counters["picture_ratio"] = cost.againstSdl.Median();
  state.counters["picture_cpu"] = cost.processor.Mean();
  state.counters["picture_overdraw"] = cost.overdraw.Mean();
  state.counters["picture_batches"] = cost.batches.Mean();
}

void MeasureLaptopPicture(benchmark::State& state, Length length) {
  // How many threads Mesa draws with in place of a GPU.
  constexpr const char* kThreadCount = "LP_NUM_THREADS";
  setenv(kThreadCount, "2", 1);
  MeasuringRenderer renderer(kLaptopWindow);
  unsetenv(kThreadCount);

  BusyShop shop;
  WarmUp(shop, length);
  const int pictures = Amount(length, 60, 1);
  const PictureCost cost = DrawWhilePlaying(renderer, shop, pictures);
  state.counters["laptop"] = cost.real.Mean();
  state.counters["laptop_cpu"] = cost.processor.Mean();
  GameScene::SetLowSpec(true);
  state.counters["laptop_low_spec"] = DrawWhilePlaying(renderer, shop, pictures).real.Mean();
}

}  // namespace qb
