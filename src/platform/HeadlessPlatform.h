#pragma once

#include <memory>

#include "engine/platform/Clock.h"
#include "engine/platform/Vibrator.h"
#include "platform/LocalPlatform.h"
#include "platform/SystemDevice.h"
#include "platform/providers/LocalNotifications.h"

namespace qb {

class Engine;
class OffscreenRenderer;
struct Bitmap;

// A platform with no window and no sound, whose time passes only when it is told to.
class HeadlessPlatform {
 public:
  HeadlessPlatform(const Options& options, std::int64_t launchTicks, SystemLanguage language);
  ~HeadlessPlatform();

  Platform Bundle() { return _local.Bundle(clock, device, _vibrator); }
  Providers BundleProviders() { return _local.BundleProviders(notifications); }

  // Lets the time of one frame pass, and runs that frame unless the engine is paused.
  void Step(Engine& engine);
  Bitmap Photograph(Engine& engine);

  ManualClock clock;
  SystemDevice device;
  LocalNotifications notifications;

 private:
  Vibrator _vibrator;
  LocalPlatform _local;
  // Made for the first photograph.
  std::unique_ptr<OffscreenRenderer> _renderer;
};

}  // namespace qb
