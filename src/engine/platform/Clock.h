#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Singleton.h"

namespace qb {

// Dates are counted in ticks of 100 ns from 0001-01-01 00:00, local time.
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// The ticks of a text in a format of strptime, such as "%Y-%m-%d"; nothing unless all of it fits.
std::optional<std::int64_t> ParseTicks(const std::string& text, const char* format);

// The time outside the game, which passes whether or not frames run.
class Clock : public Singleton<Clock> {
 public:
  virtual ~Clock() = default;

  // What the device's wall clock shows, in ticks. It jumps when somebody sets that clock.
  virtual std::int64_t LocalTicks() const = 0;
  // Seconds since launch, the time spent in the background or suspended included.
  virtual double RealTime() const = 0;
};

// A clock that moves only when told to.
class ManualClock : public Clock {
 public:
  explicit ManualClock(std::int64_t launchTicks) : _launchTicks(launchTicks) {}

  void Advance(double seconds) { _realTime += seconds; }
  // As when somebody sets the device's clock, forward or back; the real time goes on as it was.
  void MoveWallClock(double seconds) { _launchTicks += std::llround(seconds * kTicksPerSecond); }

  std::int64_t LocalTicks() const override {
    return _launchTicks + std::llround(_realTime * kTicksPerSecond);
  }
  double RealTime() const override { return _realTime; }

 private:
  std::int64_t _launchTicks;
  double _realTime = 0;
};

}  // namespace qb
