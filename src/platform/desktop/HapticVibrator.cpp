/*
 * Plays patterns of alternating waits and rumbles, in milliseconds: Play stores the pattern and
 * stops the current rumble, and Update, called repeatedly, starts the next one when its wait is
 * over.
 */
#include "platform/desktop/HapticVibrator.h"

#include <SDL.h>

namespace qb {
namespace {

constexpr float kRumbleStrength = 0.6f;

}  // namespace

HapticVibrator::HapticVibrator() : _hasSubsystem(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
  for (int index = 0; _hasSubsystem && index < SDL_NumHaptics(); ++index) {
    SDL_Haptic* haptic = SDL_HapticOpen(index);
    if (!haptic) continue;
    if (SDL_HapticRumbleInit(haptic) == 0) {
      _haptic = haptic;
      return;
    }
    SDL_HapticClose(haptic);
  }
}

HapticVibrator::~HapticVibrator() {
  if (_haptic) SDL_HapticClose(_haptic);
  if (_hasSubsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void HapticVibrator::Play(const std::vector<int>& pattern, bool isRepeating) {
  if (!_haptic) return;
  SDL_HapticRumbleStop(_haptic);
  _pattern = pattern;
  _isRepeating = isRepeating;
  _next = 0;
  _nextAt = SDL_GetTicks64();
}

void HapticVibrator::Update() {
  if (_next >= _pattern.size()) return;
  const std::uint64_t now = SDL_GetTicks64();
  if (now < _nextAt + _pattern[_next]) return;

  // With {100, 50} a rumble of 50 ms starts once 100 ms have passed, and a following wait counts
  // from its end. A pattern that ends on a wait gets length 0 and no rumble.
  const int length = _next + 1 < _pattern.size() ? _pattern[_next + 1] : 0;
  if (length > 0) SDL_HapticRumblePlay(_haptic, kRumbleStrength, length);
  _nextAt = now + length;
  _next += 2;
  if (_isRepeating && _next >= _pattern.size()) _next = 0;
}

}  // namespace qb
