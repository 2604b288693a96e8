#pragma once

#include "engine/platform/MainQueue.h"
#include "services/providers/AnalyticsProvider.h"
#include "services/providers/ReviewProvider.h"

namespace qb {

// There is no store to rate the game in, so a review is recorded as the event "review_requested".
class LocalReview : public ReviewProvider {
 public:
  LocalReview(MainQueue& queue, AnalyticsProvider& events) : _queue(queue), _events(events) {}

  void RequestFlow(std::function<void(bool)> onDone) override {
    _queue.Post([onDone] { onDone(true); });
  }
  void LaunchFlow() override { _events.LogEvent("review_requested", {}); }

 private:
  MainQueue& _queue;
  AnalyticsProvider& _events;
};

}  // namespace qb
