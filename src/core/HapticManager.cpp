/*
 * Forwards vibration requests to the platform's vibrator and drops them while the switch is off.
 * Single pulses and the refusal pattern are played once, while the purr and the tap routine go on
 * until CancelVibrate ends both.
 */
#include "core/HapticManager.h"

#include "core/CoreHooks.h"
#include "engine/platform/Vibrator.h"
#include "engine/scene/ComponentRegistry.h"

namespace qb {
namespace {

constexpr int kPopMilliseconds = 10;
constexpr int kPeekMilliseconds = 40;
constexpr float kTapInterval = 0.1f;

}  // namespace

QB_COMPONENT(HapticManager);

void HapticManager::SetHapticEnable(bool isEnable) {
  // Cancel before the flag changes: with _isEnable already false, CancelVibrate would return at
  // once and leave the vibration running.
  if (!isEnable) CancelVibrate();
  _isEnable = isEnable;
}

void HapticManager::Vibrate_Pop() { Vibrate_Normal(kPopMilliseconds); }

void HapticManager::Vibrate_Peek() { Vibrate_Normal(kPeekMilliseconds); }

void HapticManager::Vibrate_Nope() {
  if (_isEnable) Vibrator::Instance()->Play({0, 30, 60, 30, 60, 30}, false);
}

void HapticManager::Vibrate_Normal(int milliseconds) {
  if (_isEnable) Vibrator::Instance()->Vibrate(milliseconds);
}

void HapticManager::Vibrate_Count() {
  if (!_isEnable || CoreHooks::Instance()->IsAdPlaying()) return;
  _isRepeating = true;
  Vibrator::Instance()->Play({10, 5, 10}, true);
}

void HapticManager::IOSVibrateCount() {
  if (_isEnable) StartRoutine(TapProcess());
}

Routine HapticManager::TapProcess() {
  for (;;) {
    Vibrate_Pop();
    co_await Seconds{kTapInterval};
  }
}

void HapticManager::CancelVibrate() {
  if (!_isEnable) return;
  _isRepeating = false;
  Vibrator::Instance()->Cancel();
  // The taps come from a routine, which would start the next pulse even after the vibrator was
  // cancelled.
  StopAllRoutines();
}

}  // namespace qb
