/*
 * Plays through game events, remote values, price texts and purchases, and compares what reached
 * the rig's event file. Start launches the game with a test's settings, static service calls do
 * the work, and Step lets frames pass so that waiting answers arrive. A second Start in the same
 * test reopens the same data folder, so saved state and earlier events are still there to be
 * counted.
 */
#include "tests/services/ServiceRig.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class AnalyticsTest : public ServiceTest {};

TEST_F(AnalyticsTest, OnceOnlyEventsAndMilestonesAreSentOnceADevice) {
  // The second run restarts on the same folder, so the lists below hold only if the record of what
  // was sent outlives a restart.
  for (int run = 0; run < 2; ++run) {
    // This setting replaces the token that the code passes: stage_3_clear is logged with f4tm7k
    // but arrives as mine00, while stage_2_clear has no setting and keeps c2nd8v.
    Start({"attribution.token.stage_3_clear=mine00"});
    for (const char* process : {"10", "10", "20"}) {
      EventLog::LogGameEvent("m_process_franchise", {{"process", process}}, true);
    }
    EventLog::SimpleLog("stage_2_clear", "c2nd8v");
    EventLog::SimpleLog("stage_3_clear", "f4tm7k");
    rig->Step(1);
  }
  EXPECT_THAT(rig->Events("m_process_franchise"),
              ElementsAre(R"({"UID":"me","stage":"1","process":"10"})",
                          R"({"UID":"me","stage":"1","process":"20"})"));
  EXPECT_THAT(rig->Events("stage_2_clear"), ElementsAre("{}"));
  EXPECT_THAT(rig->Events("attribution"),
              ElementsAre(R"({"token":"c2nd8v"})", R"({"token":"mine00"})"));
}

TEST_F(AnalyticsTest, StageZeroSendsOnlyMilestonesAndATesterNothing) {
  // The rig moves a new player to stage 1, so stage 0 has to be set after Start.
  Start().user.currentStageIndex = 0;
  EventLog::LogGameEvent("event", {});
  EventLog::SimpleLog("first", "token");

  Start({"account.id=tester", "analytics.testerId=tester"});
  EventLog::LogGameEvent("event", {});
  EventLog::SimpleLog("second", "token");

  EXPECT_THAT(rig->Events("event"), IsEmpty());
  // The event file spans both starts: "first" is the one entry, and the tester's "second" added
  // none.
  EXPECT_THAT(rig->Events("attribution"), SizeIs(1));
}

TEST_F(AnalyticsTest, RemoteValuesTellAbsentFromMalformed) {
  Start({"remote.number=12", "remote.word=abc", "remote.flag=TRUE"});
  ASSERT_TRUE(AnalyticsService::IsInitFinish());
  EXPECT_EQ(AnalyticsService::getRemoteValueInt("number"), 12);
  EXPECT_EQ(AnalyticsService::getRemoteValueInt("word"), 0);
  EXPECT_EQ(AnalyticsService::getRemoteValueInt("absent"), -1);
  EXPECT_TRUE(AnalyticsService::getRemoteValueBool("flag"));
  EXPECT_FALSE(AnalyticsService::getRemoteValueBool("word"));
}

TEST_F(AnalyticsTest, PricesOfAnyCountryAreRead) {
  // In "₩1,200" three digits after the separator make it a thousands mark, but in "KD 0.250" they
  // are decimals, as nothing but a zero stands before them. The dots of "Rs." and "kr." belong to
  // no number.
  const std::pair<const char*, double> cases[] = {
      {"$1,234.56", 1234.56},  {"1.234,56 €", 1234.56},
      {"Rs.9.50", 9.5},        {"0,99 €", 0.99},
      {"₩1,200", 1200},        {"Rp 1.500.000", 1'500'000},
      {"1 234,5 kr.", 1234.5}, {"KD 0.250", 0.25},
      {"¥120", 120},           {"free.", 0},
  };
  for (const auto& [text, price] : cases) {
    EXPECT_DOUBLE_EQ(EventLog::ParseInAppPrice(text), price) << text;
  }
}

TEST_F(AnalyticsTest, OnlyAPaidPurchaseIsGrantedAndReported) {
  Start({"store.outcome=fail"});
  AssetLoader::Instance()->Provide(
      "Scriptable/StoreCatalogue.xml",
      R"(<StoreCatalogue currency="EUR"><Product id="hat" price="4,99 €"/></StoreCatalogue>)");
  std::vector<PurchaseResult> results;
  const auto buy = [&](const char* product) {
    StoreService::Instance()->Purchase(product, [&](auto result) { results.push_back(result); });
  };

  buy("hat");
  rig->Step(1);
  rig->Set("store.outcome", "success");
  buy("unknown");
  buy("hat");
  // Of these two overlapping purchases one fails before the frame and the other succeeds in it, so
  // the hat is granted and reported once.
  buy("hat");
  EXPECT_TRUE(rig->hooks.isLoading);
  rig->Step(1);

  using enum PurchaseResult;
  EXPECT_THAT(results, ElementsAre(Failed, Failed, Failed, Success));
  EXPECT_FALSE(rig->hooks.isLoading);
  EXPECT_THAT(rig->Events("m_purchase_inapp"),
              ElementsAre(R"({"UID":"me","stage":"1","idx":"hat"})"));
  EXPECT_THAT(rig->Events("in_app_purchase"),
              ElementsAre(R"({"type":"shop","idx":"hat","a_count":"1"})"));
  EXPECT_THAT(rig->Events("attribution"),
              ElementsAre(R"({"token":"q2vrhk","revenue":4.99,"currency":"EUR"})"));
}

}  // namespace
}  // namespace qb
