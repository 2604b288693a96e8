#pragma once

#include <map>
#include <optional>
#include <string>

#include "services/providers/AdProvider.h"

namespace qb {

class MainQueue;
class Node;

// Advertisements that advertise nothing: a placeholder panel and a placeholder strip. The setting
// "ads.outcome" can answer for the player ("reward", "close") or make the network misbehave ("fail"
// when showing, "nofill" when loading).
class LocalAds : public AdProvider, public Tracked {
 public:
  explicit LocalAds(MainQueue& queue) : _queue(queue) {}

  void Initialize(const std::string& sdkKey, std::function<void()> onReady) override;
  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(AdFormat format) const override { return _loaded.contains(format); }
  void Show(AdFormat format) override;

  void ShowBanner(BannerPosition position) override;
  void HideBanner() override;
  void DestroyBanner() override;

 private:
  void Display(AdFormat format, const std::string& unitId);
  void Finish(AdFormat format, bool isWatched);
  void ReportImpression(AdFormat format, const std::string& unitId);
  void RefreshBanner();

  MainQueue& _queue;
  // The unit of each format that has an advertisement waiting.
  std::map<AdFormat, std::string> _loaded;
  bool _isDisplaying = false;
  std::optional<BannerPosition> _wantedBanner;
  Ref<Node> _banner;
};

}  // namespace qb
