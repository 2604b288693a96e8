#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <filesystem>

#include "bench/Benchmarks.h"
#include "bench/BusyShop.h"
#include "bench/MeasuringRenderer.h"
#include "bench/Samples.h"
#include "platform/audio/MixerAudioDevice.h"
#include "tests/support/ChildProcess.h"

namespace qb {

// All that the game's own program does, without waiting for the clock. Of the loading screen it
// draws only the first picture.
void LaunchToPlayableStage(const std::string& dataDir) {
  MeasuringRenderer renderer;
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const MixerAudioDevice audio;
  DriveOptions options;
  options.dataDir = dataDir;
  options.settingsFile.clear();
  options.now = kTestTicks;
  Driver game(options);

  game.Step();
  renderer.DrawGame();
  if (!game.StepUntil([] { return !GameScene::Instance()->IsLoading(); }, 10)) return;
  renderer.DrawGame();
  fmt::print("{}\n", Stopwatch::Read(Stopwatch::kAllThreads));
  std::fflush(stdout);
}

// A new process each time, so that loading the libraries and the graphics driver counts too.
void MeasureLaunch(benchmark::State& state, Length length) {
  const ScratchFolder save;
  {
    BusyShop shop;
    shop.game->Quit();
    std::filesystem::copy(shop.game.folder.Path(), save.Path());
  }

  Samples real;
  Samples processor;
  for (int launch = Amount(length, 7, 1); launch > 0; --launch) {
    const Stopwatch watch;
    ChildProcess game(
        {std::filesystem::read_symlink("/proc/self/exe"), kLaunchOption, save.Path()});
    const std::string answer = game.ReadLine();
    real.Add(watch.Elapsed());
    const double milliseconds = std::atof(answer.c_str());
    if (milliseconds <= 0) throw DriveError("the game did not start: " + answer);
    processor.Add(milliseconds);
  }
  state.counters["launch"] = real.Median();
  state.counters["launch_cpu"] = processor.Median();
}

}  // namespace qb
