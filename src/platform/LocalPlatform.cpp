/*
 * Builds the local services from the options and bundles them with the parts that the caller
 * supplies.
 */
#include "platform/LocalPlatform.h"

#include "platform/Options.h"

namespace qb {

// Members are built in the header's order, so the queue exists before the providers that take it,
// and goes after them.
LocalPlatform::LocalPlatform(const Options& options)
    : _assetsDir(options.assetsDir),
      _settings(options.LoadSettings()),
      _fonts(options.assetsDir),
      _store(options.dataDir),
      _analytics(_queue, options.dataDir),
      _account(_queue, options.dataDir) {}

Platform LocalPlatform::Bundle(Clock& clock, Device& device, Vibrator& vibrator) {
  return {_assetsDir, clock, device, vibrator, _settings, _queue, _store, _fonts};
}

Providers LocalPlatform::BundleProviders(NotificationProvider& notifications) {
  return {_ads, _analytics, _account, _shop, notifications, _review, _http};
}

}  // namespace qb
