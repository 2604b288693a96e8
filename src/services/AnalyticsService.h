#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"
#include "engine/platform/Settings.h"

namespace qb {

class AnalyticsProvider;

// The parameters of an analytics event, in the order in which they are sent.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

// Starts the analytics provider, passes events on to it, and holds the remote configuration, which
// is fetched once a run. Game code sends its events through EventLog.
class AnalyticsService : public Singleton<AnalyticsService>, public Tracked {
 public:
  explicit AnalyticsService(AnalyticsProvider& provider) : _provider(provider) {}

  static void Init();
  static void InitMessaging();
  // Lets go of the provider when the application quits.
  static void Release();
  // The provider is available.
  static bool IsAnalyticsInit() { return Instance()->_hasApp; }
  // Start-up is over, with or without remote values.
  static bool IsInitFinish() { return Instance()->isInitFinish; }

  static void LogEvent(const std::string& name, const EventParameters& parameters = {});

  static void FetchRemote();
  // Empty when the key is absent.
  static std::string getRemoteValueStr(std::string_view key);
  // -1 when the key is absent, 0 when its value is no whole number.
  static int getRemoteValueInt(std::string_view key);
  static bool getRemoteValueBool(std::string_view key);

 private:
  AnalyticsProvider& _provider;
  bool _hasApp = false;
  bool isInitFinish = false;
  Settings::Values remoteConfigs;
};

}  // namespace qb
