/*
 * Plays the part of an advertising network through the main queue and reports each step as an
 * event. Load puts a unit into _loaded, Show takes it out again, Display announces it with its
 * revenue, and Finish ends it after the panel or the setting has answered. The banner goes its own
 * way: callers change the wanted position or the loaded unit, and RefreshBanner makes the node
 * agree with both.
 */
#include "platform/providers/LocalAds.h"

#include "engine/platform/Device.h"
#include "engine/platform/MainQueue.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "platform/providers/AdPanel.h"

namespace qb {
namespace {

constexpr std::string_view kBannerTemplate = "Templates/Local/AdBanner";

// Read again at each step, so a load and the display after it can see different values. Values
// that a step does not test for leave the decision to the panel.
std::string AdOutcome() { return Settings::Instance()->Get("ads.outcome", "ask"); }

// Made-up dollars, so that the revenue events have something to carry.
double RevenueOf(AdFormat format) {
  if (format == AdFormat::Banner) return 0.0005;
  return format == AdFormat::Rewarded ? 0.02 : 0.01;
}

}  // namespace

void LocalAds::Initialize(const std::string&, std::function<void()> onReady) {
  _queue.Post(std::move(onReady));
}

void LocalAds::Load(AdFormat format, const std::string& unitId) {
  _queue.Post([this, format, unitId] {
    const bool isFilled = AdOutcome() != "nofill" && Device::Instance()->HasNetwork();
    // A failed load leaves an earlier advertisement of the format in place.
    if (isFilled) _loaded[format] = unitId;
    onEvent.Raise(format, isFilled ? AdEvent::Loaded : AdEvent::LoadFailed);
    // A banner may have been asked for before it was loaded; it appears now.
    RefreshBanner();
  });
}

void LocalAds::Show(AdFormat format) {
  // Taken out at once and not in the posted task, so IsReady turns false right away and a second
  // Show without a new Load ends in DisplayFailed. The advertisement is used up even when
  // displaying it fails.
  const auto loaded = _loaded.extract(format);
  _queue.Post([this, format, wasLoaded = !loaded.empty(), unitId = loaded ? loaded.mapped() : ""] {
    if (wasLoaded && !_isDisplaying && AdOutcome() != "fail") {
      Display(format, unitId);
    } else {
      onEvent.Raise(format, AdEvent::DisplayFailed);
    }
  });
}

void LocalAds::Display(AdFormat format, const std::string& unitId) {
  _isDisplaying = true;
  onEvent.Raise(format, AdEvent::Displayed);
  ReportImpression(format, unitId);

  const std::string outcome = AdOutcome();
  // "reward" earns nothing for a format other than Rewarded, because Finish checks the format too.
  if (outcome == "reward" || outcome == "close") return Finish(format, outcome == "reward");
  AdPanel::Play(format == AdFormat::Rewarded,
                WhileAlive(this, [this, format](bool isWatched) { Finish(format, isWatched); }));
}

void LocalAds::Finish(AdFormat format, bool isWatched) {
  // Cleared before the events, so that a Show made by a listener is not refused on account of this
  // advertisement. The reward is announced before Hidden.
  _isDisplaying = false;
  if (isWatched && format == AdFormat::Rewarded) onEvent.Raise(format, AdEvent::RewardEarned);
  onEvent.Raise(format, AdEvent::Hidden);
}

void LocalAds::ReportImpression(AdFormat format, const std::string& unitId) {
  onRevenuePaid.Raise({"placeholder", unitId, format, RevenueOf(format)});
}

void LocalAds::ShowBanner(BannerPosition position) {
  // The wish is recorded now and acted on later: a HideBanner in between clears it, and the posted
  // refresh then shows nothing.
  _wantedBanner = position;
  _queue.Post([this] { RefreshBanner(); });
}

void LocalAds::HideBanner() {
  _wantedBanner.reset();
  RefreshBanner();
}

void LocalAds::DestroyBanner() {
  _loaded.erase(AdFormat::Banner);
  RefreshBanner();
}

// The node exists only while a banner is both wanted and loaded. The impression is reported when
// the node is created, so moving it from top to bottom reports no second one.
void LocalAds::RefreshBanner() {
  if (!_wantedBanner || !IsReady(AdFormat::Banner)) {
    if (Node* banner = std::exchange(_banner, nullptr)) banner->Destroy();
    return;
  }
  if (!_banner) {
    _banner = Instantiate(kBannerTemplate, Scene::Instance()->Root());
    if (!_banner) return;
    ReportImpression(AdFormat::Banner, _loaded.at(AdFormat::Banner));
  }
  // Both anchors lie on one edge, 1 for the top and 0 for the bottom, and span the full width. The
  // pivot on the same edge keeps the strip inside the screen.
  const float edge = _wantedBanner == BannerPosition::TopCenter ? 1 : 0;
  Node* strip = _banner->FindDescendant("Strip");
  strip->SetAnchors({0, edge}, {1, edge});
  strip->SetPivot({0.5f, edge});
}

}  // namespace qb
