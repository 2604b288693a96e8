/*
 * Plays the save, load and delete-account popups in a whole running game, against a cloud server
 * that works or one scripted to misbehave. A test opens a popup, waits until its button appears,
 * presses it, and then waits for a toast or for the game to load anew. Progress is compared as the
 * text from GetAllUserData or through the visible GameState. A restored save sends the game back
 * into loading, so FinishLoading has to come before the state is read.
 */
#include <gmock/gmock.h>

#include "core/GameUtil.h"
#include "engine/json/Json.h"
#include "tests/services/CloudServers.h"
#include "tests/support/ShopFloor.h"

namespace qb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Text numbers rather than texts: IsTold looks them up with GetDes and searches the screen for the
// result.
constexpr int kSavedToast = 1019;
constexpr int kSaveFailedToast = 1020;
constexpr int kLoadFailedToast = 1021;

// A game that has finished loading, on the account "cat".
class OnlineGame : public TestGame {
 public:
  explicit OnlineGame(const std::string& endpoint)
      : TestGame({"cloud.endpoint=" + endpoint, "account.id=cat", "ads.outcome=nofill"}) {
    FinishLoading(*this);
  }

  // The button may take a while to appear, so the game is stepped until it does or the limit runs
  // out. A failed ASSERT leaves this helper alone; the calling test goes on.
  void OpenAndWaitFor(std::string_view popup, std::string_view button) {
    Driver& driver = **this;
    driver.Open(popup);
    ASSERT_TRUE(driver.StepUntil([&] { return driver.State().FindButton(button); }, 15));
  }
  bool IsTold(int text) {
    const auto isShown = [&] {
      return testing::Value((*this)->State().texts, Contains(GameUtil::GetDes(text)));
    };
    return (*this)->StepUntil(isShown, 15);
  }
};

// The progress is itself JSON but travels as a string, so Dump escapes its quotes. A gamedata of
// "null" is therefore a string with four letters, not a JSON null.
std::string LoadResponse(const std::string& gamedata) {
  const Json items = Json::Object({{"date", "03/02/2026 09:00:00"}, {"gamedata", gamedata}});
  return Json::Object({{"result", 1}, {"items", items}}).Dump();
}

// Each request as ScriptedCloud notes it, with the progress that a save carries cut out.
std::vector<std::string> Envelopes(ScriptedCloud& cloud, std::string& progress) {
  constexpr std::string_view kProgress = R"("gamedata":")";
  std::vector<std::string> envelopes = cloud.Requests();
  for (std::string& request : envelopes) {
    // For a request without progress, find gives npos, and adding the 12 characters of kProgress
    // wraps round to 11. The next check relies on that being less than 12 to skip the request.
    const size_t start = request.find(kProgress) + kProgress.size();
    const size_t end = request.rfind("\"}");
    if (start < kProgress.size() || end < start) continue;
    // Takes the surrounding quotes along, which makes the piece a complete JSON string; parsing it
    // undoes the escapes, so it can be compared with the progress at home.
    progress = Json::Parse(request.substr(start - 1, end - start + 2)).value_or(Json()).Text();
    request.replace(start, end - start, "…");
  }
  return envelopes;
}

TEST(AccountPopupsTest, ProgressOnTwoStagesTravelsToAnotherDataFolder) {
  const RealCloud cloud;
  ScriptedCloud relay(ScriptedCloud::RelayingTo(cloud.endpoint));
  int pointsAtHome = 0;
  std::string progressAtHome;
  {
    // The braces end this game before the second one starts. Both are read through
    // UserData::Instance(), so the progress is copied out while this one still runs.
    OnlineGame home(relay.endpoint);
    // The first stage's record is then in the store alone.
    SkipTo(home, {.stage = 2, .level = 5, .money = 4321});
    pointsAtHome = home->State().points;
    progressAtHome = UserData::Instance()->GetAllUserData();
    home.OpenAndWaitFor("PopupDataSave", "SaveButton");
    EXPECT_THAT(home->State().texts, Contains("-"));
    home->Press("SaveButton");
    EXPECT_TRUE(home.IsTold(kSavedToast));
    home->Step(5);
    EXPECT_THAT(home->State().texts, Contains("03/02/2026 10:00:02"));
  }

  OnlineGame away(relay.endpoint);
  away.OpenAndWaitFor("PopupDataLoad", "LoadButton");
  std::string progressSent;
  // Opening the save popup asks for the existing save, pressing the button sends one, and the
  // popup then asks again to show the new date. The fourth request comes from the load popup of
  // the second game.
  EXPECT_THAT(Envelopes(relay, progressSent),
              ElementsAre(R"(/LoadUserData aaplication/json {"userid":"cat"})",
                          R"(/SaveUserData aaplication/json {"userid":"cat",)"
                          R"("date":"03/02/2026 10:00:02","gamedata":"…"})",
                          R"(/LoadUserData aaplication/json {"userid":"cat"})",
                          R"(/LoadUserData aaplication/json {"userid":"cat"})"));
  EXPECT_EQ(progressSent, progressAtHome);
  away->Press("LoadButton");
  EXPECT_TRUE(away->State().loading);
  // The same checks run twice, right after the load and after a kill, so the restored progress has
  // to be in the store and not just in memory.
  for (const bool isRestarted : {false, true}) {
    SCOPED_TRACE(isRestarted);
    if (isRestarted) away.KillAndRestart();
    FinishLoading(away);
    const GameState state = away->State();
    EXPECT_EQ(state.stage, 2);
    EXPECT_EQ(state.money, 4321);
    EXPECT_EQ(state.points, pointsAtHome);
    EXPECT_EQ(state.facilities.at(4).state, GameState::Facility::State::Purchased);
    // Stage 1 is not the stage being played, which shows that the save carries the records of
    // other stages too.
    EXPECT_EQ(UserData::Instance()->UserStageData(1)->GetFacilityPoint(1), 100);
    EXPECT_THAT(state.missing, IsEmpty());
  }
}

TEST(AccountPopupsTest, NothingOfABusyShopReachesTheStateRestoredOverIt) {
  const RealCloud cloud;
  OnlineGame game(cloud.endpoint);
  game->Tap({375, 800});
  const GameState newcomer = game->State();
  game.OpenAndWaitFor("PopupDataSave", "SaveButton");
  game->Press("SaveButton");
  ASSERT_TRUE(game.IsTold(kSavedToast));

  // Gives the shop what could leak into the restored state: money, stockers, staffed posts and a
  // minute of trade. The save taken before holds none of it.
  SkipTo(game, {.money = 5000, .stockers = 2, .hasPostsStaffed = true});
  game->Step(60 * kFramesPerSecond);
  game.OpenAndWaitFor("PopupDataLoad", "LoadButton");
  game->Press("LoadButton");
  for (const bool isRestarted : {false, true}) {
    SCOPED_TRACE(isRestarted);
    if (isRestarted) game.KillAndRestart();
    FinishLoading(game);
    // Five more seconds give leftovers of the old shop, such as a late payment or customer, time
    // to show themselves.
    game->Step(5 * kFramesPerSecond);
    const GameState state = game->State();
    EXPECT_EQ(state.money, newcomer.money);
    EXPECT_EQ(state.points, newcomer.points);
    EXPECT_EQ(state.staff + state.customers, 0);
    EXPECT_TRUE(state.guide);
    EXPECT_THAT(state.popups, IsEmpty());
  }
}

TEST(AccountPopupsTest, TheLoadPopupNeverRestoresWhatAnEarlierShowingFetched) {
  const RealCloud cloud;
  OnlineGame game(cloud.endpoint);
  // In the second round the load popup fetches the save of 111 before 222 is saved. Showing it a
  // last time must fetch again, or the 111 from that earlier showing would be restored.
  for (const int money : {111, 222}) {
    UserData::Instance()->SetGoods(GoodsType::Money, money);
    for (const auto& [popup, button] :
         {std::pair{"PopupDataLoad", "LoadButton"}, {"PopupDataSave", "SaveButton"}}) {
      game.OpenAndWaitFor(popup, button);
      // Both are C strings, and a plain == would compare their addresses; the string_view compares
      // the letters.
      if (button == std::string_view("SaveButton")) game->Press(button);
      game->Step(5);
      game->Back();
      game->Step(60);
    }
  }
  UserData::Instance()->SetGoods(GoodsType::Money, 0);
  game.OpenAndWaitFor("PopupDataLoad", "LoadButton");
  game->Press("LoadButton");
  EXPECT_EQ(game->State().money, 222);
}

TEST(AccountPopupsTest, ABadServerIsReportedAndChangesNothing) {
  const auto cutOff = [](const httplib::Request&, httplib::Response& response) {
    // Announces 100 bytes, writes the 12 of a complete answer and then breaks off, so the part
    // received would parse as a success.
    response.set_content_provider(100, "application/json", [](size_t, size_t, auto& sink) {
      sink.write(R"({"result":1})", 12);
      return false;
    });
  };
  std::string longArray = "[0";
  while (longArray.size() < (7 << 20)) longArray += ",0";
  struct Case {
    const char* name;
    std::optional<ScriptedCloud::Script> script;
    // Set where the server answers result 1 without usable progress: saving is then reported as
    // done, while loading still has to fail.
    bool takesSaves = false;
  };
  const Case cases[] = {
      {"refused", std::nullopt},
      {"silent", ScriptedCloud::Script()},
      {"not JSON", ScriptedCloud::Answering("<html>")},
      {"result 7", ScriptedCloud::Answering(R"({"result":7})")},
      {"cut off", cutOff},
      {"endless", ScriptedCloud::Answering(R"({"result":1})" + std::string(9 << 20, ' '))},
      {"a long array", ScriptedCloud::Answering(longArray + "]")},
      {"a save of arrays",
       ScriptedCloud::Answering(R"({"result":1,"items":{"gamedata":)" + longArray + "]}}")},
      {"null save", ScriptedCloud::Answering(LoadResponse("null")), true},
      {"empty save", ScriptedCloud::Answering(LoadResponse("{}")), true},
      {"half a save", ScriptedCloud::Answering(LoadResponse(R"({"currentStageIndex":1,)")), true},
  };
  for (const auto& [name, script, takesSaves] : cases) {
    SCOPED_TRACE(name);
    std::optional<ScriptedCloud> cloud;
    if (script) cloud.emplace(*script);
    // Without a script no server is started, and the game gets an endpoint that refuses the
    // connection.
    OnlineGame game(cloud ? cloud->endpoint : "http://127.0.0.1:1");
    SkipTo(game, {.level = 2, .money = 4321});
    const std::string before = UserData::Instance()->GetAllUserData();

    game.OpenAndWaitFor("PopupDataSave", "SaveButton");
    game->Press("SaveButton");
    EXPECT_TRUE(game.IsTold(takesSaves ? kSavedToast : kSaveFailedToast));
    game->Step(5);
    EXPECT_THAT(game->State().popups, ElementsAre("PopupDataSave"));

    game.OpenAndWaitFor("PopupDataLoad", "LoadButton");
    game->Press("LoadButton");
    EXPECT_TRUE(game.IsTold(kLoadFailedToast));
    EXPECT_FALSE(game->State().loading);
    // Compared inside EXPECT_TRUE, so a failure prints the expression and not two whole saves.
    EXPECT_TRUE(UserData::Instance()->GetAllUserData() == before);
  }
}

TEST(AccountPopupsTest, OnlyTheExactWordDeletesTheAccountAndNothingIsStoredOnTheWayOut) {
  OnlineGame game("");
  game.OpenAndWaitFor("PopupDeleteAccount", "DeleteButton");
  game->Type("delete");
  game->Press("DeleteButton");
  game->Step(5);
  EXPECT_FALSE(game->HasQuit());

  game->Press("InputField");
  // Six backspaces take away the six letters typed before; without them the field would hold both
  // words.
  game->Type("\b\b\b\b\b\bDELETE");
  game->Press("DeleteButton");
  game->Step(5);
  EXPECT_TRUE(game->HasQuit());
  game.Restart();
  EXPECT_THAT(Engine::Instance()->Store().Keys(), IsEmpty());
}

}  // namespace
}  // namespace qb
