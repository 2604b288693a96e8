#include "platform/SystemClock.h"

#include <ctime>

namespace qb {
namespace {

// Unlike the monotonic clock, this one goes on while the machine is suspended.
double SecondsSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

SystemClock::SystemClock() : _launch(SecondsSinceBoot()) {}

std::int64_t SystemClock::Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return kUnixEpochTicks + (now.tv_sec + local.tm_gmtoff) * kTicksPerSecond + now.tv_nsec / 100;
}

double SystemClock::RealTime() const { return SecondsSinceBoot() - _launch; }

}  // namespace qb
