#pragma once

namespace qb {

// Turns SIGINT, SIGTERM and SIGHUP into a flag, so that the game can pause before it quits. A
// blocking read is interrupted by them.
class QuitSignal {
 public:
  static void Install();
  static bool WasRaised();
};

}  // namespace qb
