#pragma once

#include <string>

#include "engine/platform/MainQueue.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "platform/SqliteStore.h"
#include "platform/graphics/FreeTypeFonts.h"
#include "platform/providers/CurlHttpClient.h"
#include "platform/providers/LocalAccount.h"
#include "platform/providers/LocalAds.h"
#include "platform/providers/LocalAnalytics.h"
#include "platform/providers/LocalReview.h"
#include "platform/providers/LocalStore.h"
#include "services/providers/Providers.h"

namespace qb {

struct Options;

// What the game has on this machine with or without a window: its settings, its data folder, the
// fonts and the local providers. Throws FatalError when one of them cannot be had.
class LocalPlatform {
 public:
  explicit LocalPlatform(const Options& options);

  Platform Bundle(Clock& clock, Device& device, Vibrator& vibrator);
  Providers BundleProviders(NotificationProvider& notifications);

  CurlHttpClient& Http() { return _http; }

 private:
  std::string _assetsDir;
  Settings _settings;
  MainQueue _queue;
  FreeTypeFonts _fonts;
  SqliteStore _store;

  LocalAds _ads{_queue};
  LocalAnalytics _analytics;
  LocalAccount _account;
  LocalStore _shop{_queue};
  LocalReview _review{_queue, _analytics};
  CurlHttpClient _http{_queue};
};

}  // namespace qb
