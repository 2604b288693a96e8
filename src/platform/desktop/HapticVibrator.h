#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/platform/Vibrator.h"

struct _SDL_Haptic;

namespace qb {

// Vibrates through the first haptic device that can rumble, where there is one.
class HapticVibrator : public Vibrator {
 public:
  HapticVibrator();
  ~HapticVibrator() override;

  void Play(const std::vector<int>& pattern, bool isRepeating) override;
  // Moves on through the pattern; call it for every picture.
  void Update();

 private:
  bool _hasSubsystem = false;
  _SDL_Haptic* _haptic = nullptr;
  std::vector<int> _pattern;
  bool _isRepeating = false;
  // The next wait of the pattern, and when it begins.
  std::size_t _next = 0;
  std::uint64_t _nextAt = 0;
};

}  // namespace qb
