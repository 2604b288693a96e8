#pragma once

#include "engine/scene/MonoSingleton.h"

namespace qb {

// The game's vibrations, behind the player's switch: while that is off, none of them does anything.
class HapticManager : public MonoSingleton<HapticManager> {
 public:
  bool IsEnable() const { return _isEnable; }
  // Switching off also ends what is running.
  void SetHapticEnable(bool isEnable);

  void Vibrate_Pop();
  void Vibrate_Peek();
  void Vibrate_Nope();
  void Vibrate_Normal(int milliseconds);

  // A purr for as long as money flows; it runs until CancelVibrate. Not during an advertisement.
  void Vibrate_Count();
  // Light taps in place of the purr, for devices that have no patterns.
  void IOSVibrateCount();
  void CancelVibrate();
  // True from Vibrate_Count to CancelVibrate.
  bool IsRepeating() const { return _isRepeating; }

 private:
  Routine TapProcess();

  bool _isEnable = true;
  bool _isRepeating = false;
};

}  // namespace qb
