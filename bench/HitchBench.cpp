/*
 * Looks for the costliest single frame on the main thread around events that make the game load or
 * rebuild something. One lambda times a row of frames after a cause, and a second uses it for a
 * change of stage, answering with the loading cost and collecting the arrival cost on the side.
 * The first trip has to come before the ordinary frame is measured.
 */
#include <benchmark/benchmark.h>

#include "bench/Benchmarks.h"
#include "bench/BusyShop.h"
#include "bench/MeasuringRenderer.h"
#include "bench/Samples.h"
#include "ui/popups/PopupManager.h"

namespace qb {
namespace {

constexpr std::string_view kEverydayPopups[] = {
    "PopupUpgrade",  "PopupFacilityUpgrade", "PopupMenu",       "PopupMainShop",  "PopupAdReward",
    "PopupWolrdMap", "PopupOfflineReward",   "PopupStageClear", "PopupStageOpen",
};

}  // namespace

void MeasureHitches(benchmark::State& state, Length length) {
  MeasuringRenderer renderer;
  BusyShop shop;
  // Runs and draws frames, the first of them with a cause, and answers what each cost the main
  // thread, which is where things are loaded.
  const auto watch = [&](const std::function<void()>& cause = [] {}) {
    Samples costs;
    // It starts before the cause runs, so the cause's own cost falls into the first sample.
    Stopwatch stopwatch(Stopwatch::kThisThread);
    cause();
    for (int frame = Amount(length, 30, 1); frame > 0; --frame) {
      shop.game->Step();
      renderer.DrawGame();
      costs.Add(stopwatch.Elapsed());
      stopwatch.Restart();
    }
    return costs;
  };

  Samples loading;
  Samples arrival;
  const auto travel = [&](int stage) {
    const double worst = watch([&] { BusyShop::LeaveFor(stage); }).Worst();
    // Whatever loading is left after the watched frames passes untimed, so that the next watch
    // starts in the shop.
    FinishLoading(shop.game);
    arrival.Add(watch().Worst());
    return worst;
  };
  // The first picture of all belongs to the launch.
  travel(BusyShop::kStage);
  state.counters["hitch_none"] = watch().Median();

  Samples popups;
  for (const std::string_view popup : kEverydayPopups) {
    popups.Add(watch([&] { shop.game->Open(popup); }).Worst());
    PopupManager::Instance()->CloseAllPopup();
    // A second of untimed frames keeps the closing of one popup out of the next one's figure.
    shop.game->Step(kFramesPerSecond);
  }
  state.counters["hitch_popup"] = popups.Worst();

  shop.game->Open("PopupFacilityUpgrade");
  // Uses up the cost of opening the popup, so that the next watch sees the change of language.
  watch();
  state.counters["hitch_glyphs"] =
      watch([] { UserData::Instance()->userSettingData.SetLanguage(Language::zh_CN); }).Worst();
  PopupManager::Instance()->CloseAllPopup();

  for (int stage = 1; stage < BusyShop::kStage; ++stage) loading.Add(travel(stage));
  state.counters["hitch_loading"] = loading.Worst();
  state.counters["hitch_arrival"] = arrival.Worst();
}

}  // namespace qb
