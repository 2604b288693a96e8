#pragma once

#include <string>
#include <string_view>

#include "core/ADRewardLogType.h"
#include "services/AnalyticsService.h"

namespace qb {

// The game's front to analytics and attribution. It adds the player and the stage to game events,
// sends some only once a device, and is silent until analytics has started.
class EventLog : public Singleton<EventLog> {
 public:
  explicit EventLog(AnalyticsProvider& provider) : _provider(provider) {}

  // Opens the gate.
  static void Init();
  // Closes the gate for a tester's account, and in a debug build.
  static void CheckSkipID(std::string_view uid);

  // A milestone, sent once a device and mirrored to attribution. The setting
  // "attribution.token.<name>" takes the place of the token.
  static void SimpleLog(const std::string& name, std::string_view token);
  // With isOnceOnly, the same name with the same values is never sent again.
  static void LogGameEvent(const std::string& name, const EventParameters& parameters,
                           bool isOnceOnly = false);
  static void LogEvent_InAppEvent(const std::string& currency, const std::string& id,
                                  std::string_view price);

  // The number in a price text of any country; 0 when it holds none.
  static double ParseInAppPrice(std::string_view priceString);
  // A reason as events name it: "bottom_speed", and "null" for Null.
  static std::string ReasonName(ADRewardLogType reason);

 private:
  AnalyticsProvider& _provider;
  bool _isInit = false;
};

}  // namespace qb
