#pragma once

#include <algorithm>
#include <cmath>

#include "engine/scene/Routine.h"

namespace qb {

// Turns real time into whole frames of logic. A slow machine runs a few frames for each picture,
// and the rest of a long stall is dropped.
class FramePacer {
 public:
  static constexpr int kMaxFramesPerPicture = 6;

  // How many frames to run now that so many more seconds have passed.
  int FramesDue(double elapsed) {
    _owed += elapsed * kFramesPerSecond;
    const double frames = std::floor(_owed + kSlack);
    if (frames > kMaxFramesPerPicture) {
      _owed = 0;
      return kMaxFramesPerPicture;
    }
    _owed -= frames;
    return static_cast<int>(frames);
  }

  double SecondsToNextFrame() const { return (1 - _owed) / kFramesPerSecond; }

 private:
  // A frame may run this share of its time early, so that the jitter of a 60 Hz display does not
  // make pictures of no frames and of two.
  static constexpr double kSlack = 0.25;

  double _owed = 0;
};

}  // namespace qb
