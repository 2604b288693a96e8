/*
 * Tests AdService on a ServiceRig whose time moves only when a test steps it, with settings such
 * as ads.outcome deciding how an advertisement ends. A test calls Start, asks for an
 * advertisement, steps, and compares the callbacks, counts and logged events. What the user owns
 * and has counted carries over to a later Start within the same test. Cases therefore depend on
 * their order or compare with a count taken beforehand.
 */
#include "core/GameConfig.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "services/AdRules.h"
#include "tests/services/ServiceRig.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kTenSecondCoolDown = "remote.Game_AD_Interstitial_CoolTime1=10";

class AdServiceTest : public ServiceTest {
 protected:
  static AdService& Ads() { return *AdService::Instance(); }

  // The callbacks append instead of assigning, so one that ran twice, or both running, would show
  // up in the text. The type and the level 3 come back in the m_ad_reward event.
  void AskForReward() {
    outcome.clear();
    Ads().ShowRewardedAd(
        ADRewardLogType::Bottom_Speed, [&] { outcome += "success"; }, [&] { outcome += "failure"; },
        true, 3);
  }
  void ExpectFlowOver() const {
    EXPECT_FALSE(Ads().IsPlaying());
    EXPECT_FALSE(rig->hooks.isLoading);
  }
  // Past the tutorial, where all advertisements are open.
  ServiceRig& StartOnSecondStage(std::vector<std::string> settings) {
    Start(std::move(settings)).user.ChangeConceptIndex(2);
    return *rig;
  }
  // Steps a little first, because showing or hiding may take effect after the call has returned.
  bool IsBannerUp() {
    rig->Step(3);
    return Scene::Instance()->Find("AdBanner") != nullptr;
  }

  std::string outcome;
};

TEST_F(AdServiceTest, ARewardedRequestEndsAsItsAdvertisementDoes) {
  // Closing early calls neither callback. The successful row has to stay last: its count would
  // carry over and upset a row that expects 0, and the events checked below are the latest ones.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"ads.outcome=close"}, ""},
      {{"ads.outcome=fail"}, "failure"},
      {{"ads.outcome=reward", "network=off"}, "failure"},
      {{"ads.outcome=reward"}, "success"},
  };
  for (const auto& [settings, expected] : cases) {
    SCOPED_TRACE(settings.back());
    UserData& user = Start(settings).user;
    AskForReward();
    rig->Step(5);
    EXPECT_EQ(outcome, expected);
    ExpectFlowOver();
    EXPECT_EQ(user.rewardAdsCount, outcome == "success");
    EXPECT_EQ(user.userTimeData.GetADHistory(6) > 0, outcome == "success");
  }
  EXPECT_EQ(rig->Events("m_ad_reward").back(),
            R"({"UID":"me","stage":"1","skip":"N","reward":"bottom_speed","level":"3"})");
  EXPECT_EQ(rig->Events("ad_impression").back(),
            R"({"ad_platform":"local","ad_source":"placeholder","ad_unit_name":"rewarded",)"
            R"("ad_format":"Rewarded","value":0.02,"currency":"USD"})");
}

TEST_F(AdServiceTest, ThePlaceholderRewardsOnlyWhoWatchesItToTheEnd) {
  Start();
  AskForReward();
  rig->StepSeconds(2);
  Input::Instance()->PostBack();
  rig->Step(1);
  // The advertisement used up the back press, so the game behind it does not react to it as well.
  EXPECT_FALSE(Input::Instance()->IsBackPressed());
  rig->StepSeconds(5);
  EXPECT_EQ(outcome, "");
  ExpectFlowOver();

  AskForReward();
  rig->StepSeconds(2);
  EXPECT_EQ(outcome, "");
  // After two seconds the reward is still open and after four it is given, so the placeholder
  // lasts between two and four seconds.
  rig->StepSeconds(2);
  EXPECT_EQ(outcome, "success");
  EXPECT_EQ(Scene::Instance()->Find("AdPanel"), nullptr);
}

TEST_F(AdServiceTest, ATicketTakesTheAdvertisementsPlace) {
  UserData& user = Start().user;
  user.SetGoods(GoodsType::AdTicket, 1);
  EXPECT_EQ(Ads().GetRewardADSkipLogStr(), "T");
  AskForReward();

  // No step has passed since the request: a ticket is spent and the reward given within the call
  // itself.
  EXPECT_EQ(outcome, "success");
  ExpectFlowOver();
  EXPECT_EQ(user.GetGoods(GoodsType::AdTicket), 0);
  EXPECT_EQ(Ads().GetRewardADSkipLogStr(), "N");
  EXPECT_THAT(rig->Events("m_ad_reward"), ElementsAre(HasSubstr(R"("skip":"T")")));
}

TEST_F(AdServiceTest, WithoutFillARequestWaitsAMinute) {
  Start({"ads.outcome=nofill"});
  AskForReward();
  // 59.5 seconds are still inside the wait, and 0.6 more make 60.1, just past the minute.
  rig->StepSeconds(59.5f);
  EXPECT_TRUE(outcome.empty() && rig->hooks.isLoading);
  rig->StepSeconds(0.6f);
  EXPECT_EQ(outcome, "failure");
  ExpectFlowOver();

  Start({"ads.outcome=nofill"});
  AskForReward();
  rig->StepSeconds(1);
  // The request is still waiting when advertisements become available, so it is served by a later
  // load and need not be made again.
  rig->Set("ads.outcome", "reward");
  rig->StepSeconds(3);
  EXPECT_EQ(outcome, "success");
}

TEST_F(AdServiceTest, FailedLoadsAreRetriedAfterWaitsThatDoubleUpTo64Seconds) {
  Start({"ads.outcome=nofill"});
  std::vector<long> seconds;
  rig->services.providers.ads.onEvent.Add(&*rig, [&](AdFormat format, AdEvent) {
    if (format == AdFormat::Interstitial) seconds.push_back(rig->platform.clock.RealTime());
  });
  rig->StepSeconds(200);
  // The waits between these times are 2, 4, 8, 16, 32, 64 and 64 seconds. The next attempt would
  // come at 254, after the 200 seconds stepped here.
  EXPECT_THAT(seconds, ElementsAre(2, 6, 14, 30, 62, 126, 190));
}

TEST_F(AdServiceTest, InterstitialsWaitForTheTutorialTheCoolDownAndThePopups) {
  UserData& user = Start({"ads.outcome=reward", kTenSecondCoolDown}).user;
  Ads().RunInterstitialADProcess(false);
  rig->StepSeconds(15);
  EXPECT_EQ(user.interstitialAdCount, 0);

  user.userTutorialData.AddClearedTutoType(TableManager::Tutorial().Find(28));
  // By now 20.5 seconds have passed, two full cool-downs, and the cleared tutorial was all that
  // held the advertisement back.
  rig->StepSeconds(5.5f);
  EXPECT_EQ(user.interstitialAdCount, 1);
  EXPECT_EQ(rig->hooks.guides, 0);

  user.ChangeConceptIndex(2);
  // An open popup holds back an advertisement that is long due; it comes within five steps of the
  // popup closing.
  rig->hooks.isPopup = true;
  rig->StepSeconds(30);
  EXPECT_EQ(user.interstitialAdCount, 1);
  rig->hooks.isPopup = false;
  rig->Step(5);
  EXPECT_EQ(user.interstitialAdCount, 2);
  EXPECT_EQ(rig->hooks.guides, 1);
  ExpectFlowOver();
}

TEST_F(AdServiceTest, NoInterstitialFollowsARewardWithinTheCoolDown) {
  // The second time the count-down has already run out behind the offer's popup.
  for (const float wait : {8.0f, 12.0f}) {
    UserData& user = StartOnSecondStage({"ads.outcome=reward", kTenSecondCoolDown}).user;
    const int before = user.interstitialAdCount;
    Ads().RunInterstitialADProcess(false);
    rig->hooks.isPopup = true;
    rig->StepSeconds(wait);
    AskForReward();
    rig->Step(5);
    rig->hooks.isPopup = false;
    rig->StepSeconds(9);
    EXPECT_EQ(user.interstitialAdCount, before) << wait;
    rig->StepSeconds(2);
    EXPECT_EQ(user.interstitialAdCount, before + 1) << wait;
  }
}

TEST_F(AdServiceTest, ABadRemoteCoolDownFallsBackToTheSettings) {
  // A usable value is a positive whole number that fits an int; 99999999999 is too large for 32
  // bits.
  for (const std::string remote : {"", "abc", "0", "-5", "1.5", "99999999999"}) {
    Start({"remote.Game_AD_Interstitial_CoolTime1=" + remote});
    EXPECT_EQ(AdRules::InterstitialCoolDown(), 180) << remote;
  }
}

TEST_F(AdServiceTest, TheBannerComesAfterTheTutorialAndCanComeBack) {
  Start();
  Ads().ShowBanner();
  EXPECT_FALSE(IsBannerUp());

  rig->user.ChangeConceptIndex(2);
  // The second round shows that hiding is not final.
  for (int round = 0; round < 2; ++round) {
    Ads().ShowBanner();
    EXPECT_TRUE(IsBannerUp());
    Ads().HideBanner();
    EXPECT_FALSE(IsBannerUp());
  }
}

TEST_F(AdServiceTest, TheRemovalPurchaseHoldsAfterARestart) {
  UserData& buyer = StartOnSecondStage({}).user;
  buyer.SetGoods(GoodsType::AdTicket, 2);
  for (const int item : {GameConfig::RemoveBannerADIndex, GameConfig::RemoveInterstitialADIndex,
                         GameConfig::RemoveRewardADIndex}) {
    buyer.AddItem(item, 1);
  }
  rig->Step(1);

  // Were an advertisement shown here, closing it would call neither callback. The success below
  // therefore means that the reward came without one.
  UserData& user = Start({"ads.outcome=close", kTenSecondCoolDown}).user;
  Ads().ShowBanner();
  EXPECT_FALSE(IsBannerUp());
  Ads().RunInterstitialADProcess(true);
  for (int resume = 0; resume < 2; ++resume) {
    Ads().ShowAppOpenAds();
    rig->StepSeconds(15);
  }
  AskForReward();

  EXPECT_EQ(outcome, "success");
  // The removal goes before the tickets: both are still there, and the event says Y and not T.
  EXPECT_EQ(user.GetGoods(GoodsType::AdTicket), 2);
  EXPECT_THAT(rig->Events("m_ad_reward"), ElementsAre(HasSubstr(R"("skip":"Y")")));
  EXPECT_THAT(rig->Events("ad_impression"), IsEmpty());
  EXPECT_FALSE(rig->services.providers.ads.IsReady(AdFormat::AppOpen));
}

TEST_F(AdServiceTest, AStagesRemovalItemCountsTurnsAsWatchedWithoutShowingAny) {
  UserData& user = StartOnSecondStage({"ads.outcome=reward"}).user;
  Ads().RunInterstitialADProcess(true);
  rig->Step(5);
  user.SetGoods(ServiceRig::kStageRemovalItem, 1);
  Ads().RunInterstitialADProcess(true);
  // The callback runs although no banner appears, so a caller waiting for it is not left hanging.
  Ads().ShowBanner([&] { outcome = "success"; });

  EXPECT_FALSE(IsBannerUp());
  EXPECT_EQ(outcome, "success");
  EXPECT_EQ(user.interstitialAdCount, 2);
  // The one impression is from the first turn, before the item was owned. The second turn raised
  // the count to 2 without adding another.
  EXPECT_THAT(rig->Events("ad_impression"), SizeIs(1));
}

TEST_F(AdServiceTest, ComingBackBringsAnAdvertisementUnlessInterstitialsAreRemoved) {
  for (const bool isRemoved : {false, true}) {
    StartOnSecondStage({}).user.SetGoods(ServiceRig::kStageRemovalItem, isRemoved ? 1 : 0);
    for (int comeback = 0; comeback < 2; ++comeback) {
      EXPECT_FALSE(Scene::Instance()->Find("AdPanel")) << "the first only loads one";
      Ads().ShowAppOpenAds();
      rig->Step(3);
    }
    EXPECT_EQ(Scene::Instance()->Find("AdPanel") == nullptr, isRemoved);
  }
}

}  // namespace
}  // namespace qb
