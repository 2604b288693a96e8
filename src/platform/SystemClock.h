#pragma once

#include <optional>
#include <string>

#include "engine/platform/Clock.h"

namespace qb {

// This machine's clocks.
class SystemClock : public Clock {
 public:
  SystemClock();

  static std::int64_t Now();
  // The ticks of a time written as "2026-03-02T10:00:00".
  static std::optional<std::int64_t> Parse(const std::string& text);

  std::int64_t LocalTicks() const override { return Now(); }
  double RealTime() const override;

 private:
  double _launch;
};

}  // namespace qb
