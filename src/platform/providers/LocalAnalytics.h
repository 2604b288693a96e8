#pragma once

#include <cstddef>
#include <string>

#include "services/providers/AnalyticsProvider.h"

namespace qb {

class MainQueue;

// Analytics that stays on this machine: every event is a line of events.jsonl in the data folder,
// and the remote configuration is the settings whose names begin with "remote.".
class LocalAnalytics : public AnalyticsProvider {
 public:
  // The file never grows past this; when it would, its older half is dropped.
  static constexpr std::size_t kMaxFileSize = 1 << 20;

  LocalAnalytics(MainQueue& queue, const std::string& dataDir)
      : _queue(queue), _path(dataDir + "/events.jsonl") {}

  void Start(std::function<void(bool)> onDone) override;
  void FetchRemote(std::function<void(std::optional<RemoteValues>)> onDone) override;
  void LogEvent(const std::string& name,
                const std::vector<AnalyticsParameter>& parameters) override;
  // Written as the event "attribution".
  void TrackAttribution(const std::string& token, std::optional<Revenue> revenue) override;

 private:
  void DropOlderHalf() const;

  MainQueue& _queue;
  std::string _path;
};

}  // namespace qb
