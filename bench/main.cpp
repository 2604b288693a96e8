/*
 * Runs a set of measurements in one process, or, when the first argument is the launch option and
 * one more follows, carries out just that launch and exits. The measurements are registered first
 * and run later, with the figure table as their reporter, and its verdict becomes the exit code.
 */
#include <benchmark/benchmark.h>

#include <exception>
#include <string_view>

#include "bench/Benchmarks.h"
#include "bench/FigureTable.h"

namespace {

void Register(const char* name, void (*measure)(benchmark::State&, qb::Length), qb::Length length) {
  // Captures by value, because the lambda runs after this function has returned.
  benchmark::RegisterBenchmark(name, [=](benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
      try {
        measure(state, length);
      } catch (const std::exception& error) {
        // A failure ends this measurement alone, so the ones after it still run.
        state.SkipWithError(error.what());
      }
    }
  })->Iterations(1);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const std::string_view option = argc > 1 ? argv[1] : "";
  if (option == qb::kLaunchOption && argc == 3) {
    qb::LaunchToPlayableStage(argv[2]);
    return 0;
  }
  const qb::Length length = option == "--brief" ? qb::Length::Brief : qb::Length::Full;
  // Initialize takes out the library's own flags but leaves "--brief", which would be reported
  // here as unrecognized.
  if (length == qb::Length::Full && benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // Memory comes first, while the process has never had a renderer.
  Register("Memory", qb::MeasureMemory, length);
  Register("Logic", qb::MeasureLogic, length);
  Register("Crowd", qb::MeasureCrowd, length);
  Register("Launch", qb::MeasureLaunch, length);
  Register("Picture", qb::MeasureShopPicture, length);
  Register("Laptop", qb::MeasureLaptopPicture, length);
  Register("Sprites", qb::MeasureSprites, length);
  Register("Hitches", qb::MeasureHitches, length);

  qb::FigureTable table;
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  return table.HasFailed() ? 1 : 0;
}
