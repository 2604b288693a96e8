#pragma once

#include <functional>
#include <string>

#include "core/ADRewardLogType.h"
#include "engine/scene/MonoSingleton.h"
#include "services/providers/AdProvider.h"

namespace qb {

// The game's only door to advertisements: interstitials on a count-down, rewarded ones on request,
// the banner, and one on coming back to the foreground. It lives on the node "AdsManager" from
// InitAds to the end of the run. Every callback is optional; wrap it in WhileAlive.
class AdService : public MonoSingleton<AdService> {
 public:
  using Callback = std::function<void()>;

  static constexpr int MaxRewardAdLoadTime = 60;

  explicit AdService(AdProvider& provider) : _provider(provider) {}

  static void InitAds();
  static bool IsInitialized() { return Instance() && Instance()->isInitialized; }

  // From a request until its advertisement has ended, failed or been skipped.
  bool IsPlaying() const { return isPlaying; }

  // Starts the count-down over; with invokesOnce, also asks for an interstitial at once.
  void RunInterstitialADProcess(bool invokesOnce);
  void RemoveInterstitialAD() { _interstitialADProcess.Stop(); }
  void ShowInterstitial(Callback successCB = {}, Callback failCB = {});
  void OnInterstitialWatchFail();

  // Succeeds at once for a player who has bought the removal or can spend a ticket. An
  // advertisement that is closed early calls neither callback. With isSave, success stamps the
  // advertisement history; the level goes to analytics.
  void ShowRewardedAd(ADRewardLogType adLogType, Callback successCB, Callback failCB = {},
                      bool isSave = false, int level = 0);
  // For analytics: "Y" with the removal, else "T" with a ticket, else "N".
  std::string GetRewardADSkipLogStr() const;

  void ShowBanner(Callback successCB = {}, Callback failCB = {},
                  BannerPosition position = BannerPosition::BottomCenter);
  void HideBanner();
  void OnBannerLoadFail();

  void ShowAppOpenAds();

  // The player owns an item of the kind AdTicket for this stage. It changes the skip code and
  // keeps app-open advertisements away.
  bool isRemoveRewardAD = false;

 private:
  void OnProviderReady();
  void OnAdEvent(AdFormat format, AdEvent event);
  void OnInterstitialEvent(AdEvent event);
  void OnRewardedEvent(AdEvent event);

  void Load(AdFormat format);
  void KeepLoaded(AdFormat format, AdEvent event, int& retryAttempt);
  Routine ReloadLater(AdFormat format, int failures);
  Routine PrepareToDisplay();
  void BeginFlow();
  void EndFlow();

  Routine InterstitialLoop();
  Routine InterstitialRequest();
  void CompleteInterstitial();

  Routine RewardedRequest(ADRewardLogType adLogType, int level);
  void CompleteRewarded();
  void FailRewarded();

  AdProvider& _provider;
  int retryAttempt_Interstitial = 0;
  int retryAttempt_Reward = 0;
  int InterstitialCoolTime = 0;
  // An interstitial that is waiting for a popup to close gives way when this changes.
  int _rewardsWatched = 0;
  Callback interstitialSuccessCB;
  Callback interstitialFailCB;
  Callback rewarededSuccessCB;
  Callback rewarededFailCB;
  Callback bannerSuccessCB;
  Callback bannerFailCB;
  RoutineHandle _interstitialADProcess;
  RoutineHandle _rewardedRequest;
  bool _isInterstitialUp = false;
  bool isBanner = false;
  bool isPlaying = false;
  bool isInitialized = false;
};

}  // namespace qb
