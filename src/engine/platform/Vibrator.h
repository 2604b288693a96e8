#pragma once

#include <vector>

#include "engine/base/Singleton.h"

namespace qb {

// The device's vibration motor. This base stands for a device that has none.
class Vibrator : public Singleton<Vibrator> {
 public:
  virtual ~Vibrator() = default;

  void Vibrate(int milliseconds) { Play({0, milliseconds}, false); }
  void Cancel() { Play({}, false); }

  // Replaces what is playing. The pattern gives milliseconds to wait, to vibrate, to wait and so
  // on; a repeating one starts over until it is cancelled.
  virtual void Play(const std::vector<int>& /*pattern*/, bool /*isRepeating*/) {}
};

}  // namespace qb
