#pragma once

#include "platform/LocalPlatform.h"
#include "platform/SystemClock.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/EventPump.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/HapticVibrator.h"
#include "platform/desktop/Window.h"
#include "platform/graphics/SdlRenderer.h"

namespace qb {

class Engine;

// The platform that a player gets: a window, sound, and time that passes by itself.
class DesktopPlatform {
 public:
  explicit DesktopPlatform(const Options& options) : _local(options) {}

  Platform Bundle() { return _local.Bundle(_clock, _device, _vibrator); }
  Providers BundleProviders() { return _local.BundleProviders(_notifications); }

  // The main loop. It returns once the engine has quit, because the window was closed, a signal
  // came or the game asked to.
  void Run(Engine& engine);

 private:
  bool ShouldQuit() const;
  void Play(Engine& engine, double elapsed);
  void Rest();

  SystemClock _clock;
  LocalPlatform _local;
  Window _window;
  SdlRenderer _renderer{_window.Handle()};
  MixerAudioDevice _audio;
  DesktopDevice _device;
  HapticVibrator _vibrator;
  DesktopNotifications _notifications;
  EventPump _events{_window};
  FramePacer _pacer;
  // The frames that have run since the last picture.
  int _framesUnseen = 0;
};

}  // namespace qb
