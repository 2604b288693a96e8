/*
 * Runs the advertisement flows on top of a provider that reports back through events. A request
 * opens a flow with BeginFlow, which raises isPlaying and the loading popup; the provider's
 * events, or a shortcut such as a ticket, then run the stored callback and close the flow with
 * EndFlow. The interstitial loop and the rewarded flow share isPlaying, the cool-down and the
 * count of watched rewards, which keeps them out of each other's way. Events arrive only after
 * InitAds has made the node and the provider has called OnProviderReady.
 */
#include "services/AdService.h"

#include <algorithm>

#include "core/Debug.h"
#include "core/HapticManager.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "save/UserData.h"
#include "services/AdRules.h"
#include "services/ServiceHooks.h"
#include "services/Services.h"
#include "services/providers/AnalyticsProvider.h"

namespace qb {
namespace {

constexpr int kMaxRetryExponent = 6;
constexpr float kRewardPollSeconds = 0.5f;
constexpr float kVibrationFadeSeconds = 0.3f;

// App-open advertisements share the rewarded unit.
std::string UnitIdOf(AdFormat format) {
  const std::string unit =
      ToLower(EnumName(format == AdFormat::AppOpen ? AdFormat::Rewarded : format));
  // Without a setting for it, the lower-case name itself serves as the unit id.
  return Settings::Instance()->Get("ads.unit." + unit, unit);
}

void InvokeAndClear(AdService::Callback& callback) {
  // The slot is emptied before the call, so a callback may store a new one there, and a repeated
  // event finds nothing to run.
  if (const AdService::Callback taken = std::exchange(callback, nullptr)) taken();
}

void LogRewardEvent(const std::string& skipCode, ADRewardLogType reason, int level) {
  EventLog::LogGameEvent("m_ad_reward", {{"skip", skipCode},
                                         {"reward", EventLog::ReasonName(reason)},
                                         {"level", level > 0 ? std::to_string(level) : "null"}});
}

void LogImpression(const AdImpression& impression) {
  if (impression.format == AdFormat::AppOpen) return;
  Services::Instance()->providers.analytics.LogEvent(
      "ad_impression", {{"ad_platform", Settings::Instance()->Get("ads.platform", "local")},
                        {"ad_source", impression.network},
                        {"ad_unit_name", impression.unitId},
                        {"ad_format", std::string(EnumName(impression.format))},
                        {"value", impression.revenue},
                        {"currency", "USD"}});
}

}  // namespace

void AdService::InitAds() {
  const Providers& providers = Services::Instance()->providers;
  auto* self =
      &Scene::Instance()->Root().AddChild("AdsManager").AddComponent<AdService>(providers.ads);
  providers.ads.Initialize(Settings::Instance()->Get("ads.sdkKey"),
                           WhileAlive(self, [self] { self->OnProviderReady(); }));
  providers.analytics.EnableAutomaticAppEvents();
}

void AdService::OnProviderReady() {
  _provider.onEvent.Add(this, &AdService::OnAdEvent);
  _provider.onRevenuePaid.Add(this, [](const AdImpression& paid) { LogImpression(paid); });
  Load(AdFormat::Interstitial);
  // Without a network the rewarded load is left to RewardedRequest, which loads on demand.
  if (Device::Instance()->HasNetwork()) Load(AdFormat::Rewarded);
  Load(AdFormat::Banner);
  isInitialized = true;
}

void AdService::OnAdEvent(AdFormat format, AdEvent event) {
  switch (format) {
    case AdFormat::Interstitial:
      // The reload is arranged before the event is handled, so the retry count and the next load
      // do not depend on what the callbacks do.
      KeepLoaded(format, event, retryAttempt_Interstitial);
      return OnInterstitialEvent(event);
    case AdFormat::Rewarded:
      KeepLoaded(format, event, retryAttempt_Reward);
      return OnRewardedEvent(event);
    case AdFormat::Banner:
      if (event == AdEvent::Loaded) InvokeAndClear(bannerSuccessCB);
      if (event == AdEvent::LoadFailed) OnBannerLoadFail();
      return;
    case AdFormat::AppOpen:
      // App-open advertisements have no flow and no timed retry. After a failed load, the next
      // ShowAppOpenAds finds nothing ready and loads again.
      if (event == AdEvent::Hidden) Load(format);
      return;
  }
}

void AdService::Load(AdFormat format) { _provider.Load(format, UnitIdOf(format)); }

// An advertisement that is used up is replaced at once, and a failed load is tried again after a
// wait that doubles each time.
void AdService::KeepLoaded(AdFormat format, AdEvent event, int& retryAttempt) {
  if (event == AdEvent::Loaded) retryAttempt = 0;
  // The count goes up before it is passed on, so the first failure arrives as 1.
  if (event == AdEvent::LoadFailed) StartRoutine(ReloadLater(format, ++retryAttempt));
  if (event == AdEvent::DisplayFailed || event == AdEvent::Hidden) Load(format);
}

Routine AdService::ReloadLater(AdFormat format, int failures) {
  // Waits 2 seconds after the first failure, 4 after the second, and 64 from the sixth on, where
  // the exponent stops growing.
  co_await Seconds(static_cast<float>(1 << std::min(kMaxRetryExponent, failures)));
  Load(format);
}

Routine AdService::PrepareToDisplay() {
  if (HapticManager* haptics = HapticManager::Instance(); haptics && haptics->IsRepeating()) {
    haptics->CancelVibrate();
    // Gives a cancelled vibration time to fade before the advertisement takes the screen.
    co_await Seconds{kVibrationFadeSeconds};
  }
  co_await NextFrame{};
}

void AdService::BeginFlow() {
  ServiceHooks::Instance()->ShowSmallLoadingPopup();
  isPlaying = true;
}

void AdService::EndFlow() {
  ServiceHooks::Instance()->KillSmallLoadingPopup();
  isPlaying = false;
}

void AdService::RunInterstitialADProcess(bool invokesOnce) {
  // The old loop is stopped first; two loops would both count InterstitialCoolTime down.
  _interstitialADProcess.Stop();
  _interstitialADProcess = StartRoutine(InterstitialLoop());
  if (invokesOnce) StartRoutine(InterstitialRequest());
}

Routine AdService::InterstitialLoop() {
  ServiceHooks& hooks = *ServiceHooks::Instance();
  InterstitialCoolTime = AdRules::InterstitialCoolDown();
  while (true) {
    do {
      co_await Seconds{1};
    } while (--InterstitialCoolTime > 0);
    // Refilled before the waits below, so that each way back to the top, the early one included,
    // begins a full count.
    InterstitialCoolTime = AdRules::InterstitialCoolDown();

    const int rewardsBefore = _rewardsWatched;
    co_await Until{[&] { return !hooks.IsPopup() && !isPlaying; }};
    if (!AdRules::AreAdsOpen() || _rewardsWatched != rewardsBefore) continue;
    // On its own, so that stopping the loop cannot leave the loading popup up.
    co_await StartRoutine(InterstitialRequest());
    // The request is over once the advertisement is displayed, but the guide must wait until it is
    // closed. After a failure or a skip the flag is down and this passes at once.
    co_await Until{[this] { return !_isInterstitialUp; }};
    if (UserData::Instance()->currentStageIndex > 1) hooks.ShowNextFacilityGuide();
  }
}

Routine AdService::InterstitialRequest() {
  BeginFlow();
  if (AdRules::AreInterstitialsRemoved()) {
    // With the removal bought, the turn still counts as a watched interstitial, but nothing is
    // shown.
    CompleteInterstitial();
  } else {
    co_await PrepareToDisplay();
    ShowInterstitial();
  }
  co_await Until{[this] { return !isPlaying; }};
  ServiceHooks::Instance()->UpdateInGamePauseState();
}

void AdService::ShowInterstitial(Callback successCB, Callback failCB) {
  interstitialSuccessCB = std::move(successCB);
  interstitialFailCB = std::move(failCB);
  if (Debug::isDebugBuild) return CompleteInterstitial();
  // No load is started here, because KeepLoaded already has one under way or waiting for its
  // retry.
  if (!_provider.IsReady(AdFormat::Interstitial)) return OnInterstitialWatchFail();
  _provider.Show(AdFormat::Interstitial);
}

void AdService::OnInterstitialEvent(AdEvent event) {
  if (event == AdEvent::DisplayFailed) OnInterstitialWatchFail();
  if (event == AdEvent::Displayed) {
    // Raised before CompleteInterstitial ends the flow: InterstitialLoop goes on when isPlaying
    // drops, and then relies on this flag to wait for Hidden.
    _isInterstitialUp = true;
    CompleteInterstitial();
  }
  if (event == AdEvent::Hidden) {
    _isInterstitialUp = false;
    EndFlow();
  }
}

void AdService::CompleteInterstitial() {
  InvokeAndClear(interstitialSuccessCB);
  EndFlow();
  UserData::Instance()->UpdateInterstitialWatchCount();
}

void AdService::OnInterstitialWatchFail() {
  InvokeAndClear(interstitialFailCB);
  EndFlow();
}

void AdService::ShowRewardedAd(ADRewardLogType adLogType, Callback successCB, Callback failCB,
                               bool isSave, int level) {
  // Ends an earlier request that is still waiting for its load, so that only the latest one shows
  // an advertisement.
  _rewardedRequest.Stop();
  BeginFlow();
  rewarededFailCB = std::move(failCB);
  // Wrapped even when the caller passes no callback, so that the history is stamped all the same.
  rewarededSuccessCB = [successCB = std::move(successCB), adLogType, isSave] {
    if (successCB) successCB();
    if (isSave) UserData::Instance()->userTimeData.SetADHistory(static_cast<int>(adLogType));
  };

  UserData& user = *UserData::Instance();
  user.AddLogCount(LogCountType::RewardAD);
  const bool isFree = AdRules::AreRewardsFree();
  // The removal is tested first, so its owner spends no ticket. Both cases finish without the
  // provider and are logged as skipped.
  if (isFree || user.AddGoods(GoodsType::AdTicket, -1, false)) {
    CompleteRewarded();
    LogRewardEvent(isFree ? "Y" : "T", adLogType, level);
  } else {
    _rewardedRequest = StartRoutine(RewardedRequest(adLogType, level));
  }
}

Routine AdService::RewardedRequest(ADRewardLogType adLogType, int level) {
  if (!_provider.IsReady(AdFormat::Rewarded)) {
    if (!Device::Instance()->HasNetwork()) co_return FailRewarded();
    Load(AdFormat::Rewarded);
    float waited = 0;
    do {
      co_await Seconds{kRewardPollSeconds};
      waited += kRewardPollSeconds;
      // With a poll every half second, the limit of 60 seconds is reached at the 120th poll.
      if (waited >= MaxRewardAdLoadTime) co_return FailRewarded();
    } while (!_provider.IsReady(AdFormat::Rewarded));
  }

  co_await PrepareToDisplay();
  _provider.Show(AdFormat::Rewarded);
  LogRewardEvent("N", adLogType, level);
  ServiceHooks::Instance()->UpdateInGamePauseState();
}

void AdService::OnRewardedEvent(AdEvent event) {
  // The reward is granted when it is earned, not when the advertisement closes. Hidden only ends
  // the flow, which covers a viewer who closes early.
  if (event == AdEvent::RewardEarned) {
    CompleteRewarded();
    InterstitialCoolTime = AdRules::InterstitialCoolDown();
    // Tells an interstitial that is already waiting in InterstitialLoop to skip its turn.
    ++_rewardsWatched;
  }
  if (event == AdEvent::DisplayFailed) FailRewarded();
  if (event == AdEvent::Hidden) EndFlow();
}

void AdService::CompleteRewarded() {
  // The callback runs while isPlaying is still set, so the interstitial loop cannot step in before
  // it has finished.
  InvokeAndClear(rewarededSuccessCB);
  UserData::Instance()->UpdateRewardAdsCount();
  EndFlow();
}

void AdService::FailRewarded() {
  InvokeAndClear(rewarededFailCB);
  EndFlow();
}

std::string AdService::GetRewardADSkipLogStr() const {
  if (isRemoveRewardAD || AdRules::AreRewardsFree()) return "Y";
  return UserData::Instance()->GetGoods(GoodsType::AdTicket) > 0 ? "T" : "N";
}

void AdService::ShowBanner(Callback successCB, Callback failCB, BannerPosition position) {
  if (!AdRules::AreAdsOpen()) return;
  bannerSuccessCB = std::move(successCB);
  bannerFailCB = std::move(failCB);
  if (Debug::isDebugBuild) return;
  // The caller hears success although no banner appears, since the player has paid for that.
  if (AdRules::IsBannerRemoved()) return InvokeAndClear(bannerSuccessCB);

  if (!_provider.IsReady(AdFormat::Banner)) Load(AdFormat::Banner);
  _provider.ShowBanner(position);
  isBanner = true;
}

void AdService::HideBanner() {
  _provider.HideBanner();
  // Hiding is requested on each call, but the banner is destroyed only if ShowBanner has shown one
  // since the last time.
  if (std::exchange(isBanner, false)) _provider.DestroyBanner();
}

void AdService::OnBannerLoadFail() { InvokeAndClear(bannerFailCB); }

void AdService::ShowAppOpenAds() {
  if (StoreService::Instance()->IsPurchasing() || isPlaying || !AdRules::AreAdsOpen()) return;
  if (isRemoveRewardAD || AdRules::AreRewardsFree() || AdRules::AreInterstitialsRemoved()) return;
  // A call that finds nothing ready only starts the load; a later call can show the result.
  if (!_provider.IsReady(AdFormat::AppOpen)) return Load(AdFormat::AppOpen);
  _provider.Show(AdFormat::AppOpen);
}

}  // namespace qb
