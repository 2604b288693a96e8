/*
 * Plays a fresh install once for each seed and prints how the shops went, with a picture and
 * screenshots if asked for. MeasurePace calls PlayFreshInstall, which builds a driver on a scratch
 * folder and hands it to Playthrough::Measure; main turns the result into the exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "tools/pace/Plot.h"
#include "tools/pace/Report.h"
#include "tools/support/ScratchFolder.h"

namespace qb {
namespace {

struct PaceOptions {
  std::vector<std::uint64_t> seeds{1};
  std::string assetsDir = Options::DefaultAssetsDir();
  std::string plotFile;
  std::string shotsDir;
  bool listsSlots = false;
};

// A while after each slot, when the camera is back and the shop has settled.
Playthrough::Watcher Photographer(Driver& driver, std::string folder) {
  constexpr int kLooksBeforeShot = 100;
  return [&driver, folder, points = 0, looks = 0](const GameState& state) mutable {
    // A change of points starts the count again. Looks with a popup open are not counted, and as
    // the count runs on past 100, there is no second shot until the points change. With 7 points
    // in shop 2 the file is shop2-007.png.
    if (state.points != std::exchange(points, state.points)) looks = 0;
    if (state.popups.empty() && ++looks == kLooksBeforeShot)
      driver.Shot(fmt::format("{}/shop{}-{:03}.png", folder, state.stage, points));
  };
}

Playthrough PlayFreshInstall(const PaceOptions& pace, std::uint64_t seed) {
  // Declared before the driver, so that it is destroyed after it.
  const ScratchFolder folder;
  DriveOptions options;
  options.dataDir = folder.Path();
  options.assetsDir = pace.assetsDir;
  options.settingsFile.clear();
  options.seed = seed;
  // Fixed, so that the game's starting time does not differ from run to run.
  options.now = *ParseTicks("2026-03-02 10:00", "%Y-%m-%d %H:%M");
  Driver driver(options);
  // The nullptr becomes an empty Watcher, which Measure does not call.
  return Playthrough::Measure(
      driver, pace.shotsDir.empty() ? nullptr : Photographer(driver, pace.shotsDir));
}

bool MeasurePace(const PaceOptions& pace) {
  bool isFinished = true;
  for (const std::uint64_t seed : pace.seeds) {
    const Playthrough play = PlayFreshInstall(pace, seed);
    fmt::print("seed {}: {}", seed, Milestones(play));
    for (const ShopVisit& shop : play.shops) {
      if (pace.listsSlots) fmt::print("{}", SlotBySlot(shop));
    }
    // A play that gave up is not drawn, but the seeds after it are still played.
    if (!play.failure.empty()) {
      isFinished = false;
    } else if (!pace.plotFile.empty() && seed == pace.seeds.front()) {
      WriteFile(pace.plotFile, PlotPace(play));
    }
  }
  return isFinished;
}

}  // namespace
}  // namespace qb

int main(int argc, char** argv) try {
  CLI::App app("Lets the bot play Quillbox from a fresh install, and times it; see docs/pace.md.");
  qb::PaceOptions pace;
  app.add_option("--seed", pace.seeds, "One play for each of these seeds")->capture_default_str();
  app.add_option("--assets", pace.assetsDir, "The built content");
  app.add_option("--plot", pace.plotFile, "Draws the first play into this SVG file");
  app.add_option("--shots", pace.shotsDir, "Saves a screenshot here after each slot")
      ->check(CLI::ExistingDirectory);
  app.add_flag("--slots", pace.listsSlots, "Prints a line for each slot");
  // This returns from main by itself for --help or bad arguments.
  CLI11_PARSE(app, argc, argv);
  return qb::MeasurePace(pace) ? 0 : 1;
} catch (const std::exception& error) {
  qb::Log::Error(error.what());
  return 1;
}
