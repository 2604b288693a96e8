#include "platform/desktop/DesktopPlatform.h"

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/render/Atlases.h"
#include "platform/QuitSignal.h"

namespace qb {
namespace {

// How often a minimised game looks for signals and for reminders that are due.
constexpr double kRestSeconds = 0.5;
// A shop is often left running beside other work, and drawing is nearly all that it costs.
constexpr int kFramesPerUnattendedPicture = 2;

}  // namespace

void DesktopPlatform::Run(Engine& engine) {
  if (const Sprite* icon = Atlases::Find("Screens/AppIcon")) _window.SetIcon(*icon);

  double lastTurn = _clock.RealTime();
  while (!ShouldQuit()) {
    _events.Pump(*Input::Instance());
    const bool wasPaused = engine.IsPaused();
    engine.SetPaused(_window.IsMinimised());
    _audio.SetMuted(engine.IsPaused());

    const double now = _clock.RealTime();
    const double elapsed = now - std::exchange(lastTurn, now);
    engine.IsPaused() ? Rest() : Play(engine, wasPaused ? 0 : elapsed);
  }
  engine.Quit();
}

bool DesktopPlatform::ShouldQuit() const {
  return _events.WasClosed() || QuitSignal::WasRaised() || _device.IsQuitRequested();
}

void DesktopPlatform::Play(Engine& engine, double elapsed) {
  const int frames = _pacer.FramesDue(elapsed);
  if (frames == 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(_pacer.SecondsToNextFrame()));
    return;
  }
  for (int i = 0; i < frames && !ShouldQuit(); ++i) engine.Step();
  _vibrator.Update();

  _framesUnseen += frames;
  if (!_window.IsAttended() && _framesUnseen < kFramesPerUnattendedPicture) return;
  _framesUnseen = 0;
  engine.Draw(_renderer);
  _renderer.Present();
}

void DesktopPlatform::Rest() {
  _events.LiftAllFingers(*Input::Instance());
  _notifications.ShowDue(_clock.LocalTicks());
  EventPump::Wait(kRestSeconds);
}

}  // namespace qb
