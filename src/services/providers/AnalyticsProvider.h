#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/Settings.h"

namespace qb {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double> value;
};

struct Revenue {
  double amount = 0;
  std::string currency;
};

// Where events go and remote configuration comes from.
class AnalyticsProvider {
 public:
  using RemoteValues = Settings::Values;

  virtual ~AnalyticsProvider() = default;

  virtual void Start(std::function<void(bool isAvailable)> onDone) = 0;
  // Answers with nothing when the fetch failed or was cancelled.
  virtual void FetchRemote(std::function<void(std::optional<RemoteValues>)> onDone) = 0;

  virtual void LogEvent(const std::string& name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
  // Tells the service that attributes installs to campaigns that this player reached a goal.
  virtual void TrackAttribution(const std::string& token, std::optional<Revenue> revenue) = 0;

  // Two switches of a hosted service, which the game sets and never hears from again.
  virtual void SubscribeToMessages() {}
  virtual void EnableAutomaticAppEvents() {}
};

}  // namespace qb
