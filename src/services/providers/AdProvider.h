#pragma once

#include <functional>
#include <string>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"

namespace qb {

QB_ENUM(AdFormat, Interstitial, Rewarded, Banner, AppOpen);

enum class AdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, RewardEarned, Hidden };

enum class BannerPosition { BottomCenter, TopCenter };

// One showing of an advertisement, and what it earned in US dollars.
struct AdImpression {
  std::string network;
  std::string unitId;
  AdFormat format{};
  double revenue = 0;
};

// An advertisement network. It holds at most one loaded advertisement of each format.
class AdProvider {
 public:
  virtual ~AdProvider() = default;

  virtual void Initialize(const std::string& sdkKey, std::function<void()> onReady) = 0;

  // Ends in Loaded or LoadFailed.
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  // Uses up a loaded full-screen advertisement. Ends in DisplayFailed, or in Displayed and later
  // Hidden; a rewarded one that is watched to its end brings RewardEarned between the two.
  virtual void Show(AdFormat format) = 0;

  // The banner appears as soon as it is both loaded and wanted.
  virtual void ShowBanner(BannerPosition position) = 0;
  virtual void HideBanner() = 0;
  // Unloads the banner.
  virtual void DestroyBanner() = 0;

  Event<AdFormat, AdEvent> onEvent;
  Event<const AdImpression&> onRevenuePaid;
};

}  // namespace qb
