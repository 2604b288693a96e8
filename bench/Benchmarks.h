#pragma once

#include <string>

namespace benchmark {
class State;
}

namespace qb {

// Brief only shows that a benchmark runs; its figures mean nothing.
enum class Length { Full, Brief };

inline int Amount(Length length, int full, int brief) {
  return length == Length::Full ? full : brief;
}

// Each runs once, and leaves counters that FigureTable names. They throw when the game does not do
// what they are there to measure.
void MeasureMemory(benchmark::State& state, Length length);
void MeasureLogic(benchmark::State& state, Length length);
void MeasureCrowd(benchmark::State& state, Length length);
void MeasureLaunch(benchmark::State& state, Length length);
void MeasureShopPicture(benchmark::State& state, Length length);
void MeasureLaptopPicture(benchmark::State& state, Length length);
void MeasureSprites(benchmark::State& state, Length length);
void MeasureHitches(benchmark::State& state, Length length);

// With this option and a data folder, the program is the process that MeasureLaunch times.
inline constexpr char kLaunchOption[] = "--launch";
void LaunchToPlayableStage(const std::string& dataDir);

}  // namespace qb
