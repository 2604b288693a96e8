/*
 * Gives local time in ticks of 100 ns, and the seconds since construction, time asleep included.
 */
#pragma once

#include "engine/platform/Clock.h"

namespace qb {

// This machine's clocks.
class SystemClock : public Clock {
 public:
  SystemClock();

  static std::int64_t Now();

  std::int64_t LocalTicks() const override { return Now(); }
  double RealTime() const override;

 private:
  double _launch;
};

}  // namespace qb
