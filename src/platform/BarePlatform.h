#pragma once

#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/MainQueue.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Vibrator.h"
#include "engine/store/MemoryStore.h"
#include "platform/SystemDevice.h"
#include "platform/graphics/FreeTypeFonts.h"

namespace qb {

// A platform that has the assets and keeps nothing, for tools that need an engine but no game.
struct BarePlatform {
  explicit BarePlatform(const std::string& assets) : assetsDir(assets), fonts(assets) {}

  Platform Bundle() { return {assetsDir, clock, device, vibrator, settings, queue, store, fonts}; }

  std::string assetsDir;
  ManualClock clock{kUnixEpochTicks};
  SystemDevice device{SystemLanguage::English};
  Vibrator vibrator;
  Settings settings;
  MainQueue queue;
  MemoryStore store;
  FreeTypeFonts fonts;
};

}  // namespace qb
