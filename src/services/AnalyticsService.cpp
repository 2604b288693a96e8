/*
 * Starts the provider and then, if it is available, event logging and one fetch of the remote
 * values. Both steps answer through callbacks, so callers poll IsInitFinish before they rely on
 * remote values. Until then each key reads as absent.
 */
#include "services/AnalyticsService.h"

#include "engine/base/Strings.h"
#include "services/EventLog.h"
#include "services/providers/AnalyticsProvider.h"

namespace qb {

void AnalyticsService::Init() {
  AnalyticsService* self = Instance();
  self->_provider.Start(WhileAlive(self, [self](bool isAvailable) {
    self->_hasApp = isAvailable;
    // Without a provider there is nothing to fetch, so start-up ends here; otherwise the answer to
    // FetchRemote ends it.
    self->isInitFinish = !isAvailable;
    if (!isAvailable) return;
    EventLog::Init();
    FetchRemote();
  }));
}

void AnalyticsService::InitMessaging() { Instance()->_provider.SubscribeToMessages(); }

void AnalyticsService::Release() { Instance()->_hasApp = false; }

void AnalyticsService::LogEvent(const std::string& name, const EventParameters& parameters) {
  std::vector<AnalyticsParameter> texts;
  for (const auto& [key, value] : parameters) texts.push_back({key, value});
  if (IsAnalyticsInit()) Instance()->_provider.LogEvent(name, texts);
}

void AnalyticsService::FetchRemote() {
  AnalyticsService* self = Instance();
  self->_provider.FetchRemote(WhileAlive(self, [self](std::optional<Settings::Values> values) {
    // A failed fetch leaves the map as it was but still finishes start-up, so the game is not held
    // up.
    if (values) self->remoteConfigs = std::move(*values);
    self->isInitFinish = true;
  }));
}

std::string AnalyticsService::getRemoteValueStr(std::string_view key) {
  const Settings::Values& values = Instance()->remoteConfigs;
  const auto found = values.find(key);
  return found != values.end() ? found->second : std::string();
}

int AnalyticsService::getRemoteValueInt(std::string_view key) {
  if (!Instance()->remoteConfigs.contains(key)) return -1;
  return ParseNumber<int>(Trim(getRemoteValueStr(key))).value_or(0);
}

bool AnalyticsService::getRemoteValueBool(std::string_view key) {
  // Spaces and case do not matter; an absent key reads as false.
  return ToLower(Trim(getRemoteValueStr(key))) == "true";
}

}  // namespace qb
