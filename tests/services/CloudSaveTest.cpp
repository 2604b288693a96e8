/*
 * Tests both ends of the cloud save. The client tests point CloudSave at a ScriptedCloud, send
 * requests, step frames until the callbacks have run, and compare the noted outcomes and the
 * recorded requests. The server tests start the real program through RealCloud, post raw bodies to
 * it, and look at its answers, at the bytes of its database file and at its peak memory.
 */
#include <sqlite3.h>

#include <fstream>

#include "engine/base/Files.h"
#include "services/CloudSave.h"
#include "tests/services/CloudServers.h"
#include "tests/services/ServiceRig.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class CloudSaveTest : public ServiceTest {
 protected:
  // Replaces the running game, so references into the earlier one end here; outcomes belongs to
  // the fixture and carries on across the restart.
  void Connect(const std::string& endpoint) {
    Start({"cloud.endpoint=" + endpoint, "account.id=cat"});
  }
  // Notes the outcome under that name.
  CloudSave::Callback Note(const std::string& name) {
    return [this, name](const CloudSave::Result_SaveLoadData& answer) {
      // Appending shows how often a callback ran: two runs would read "successsuccess", and a
      // callback that never ran leaves no entry at all.
      outcomes[name] += answer.result == CloudSave::Result::Success ? "success" : "failure";
    };
  }

  std::map<std::string, std::string> outcomes;
};

TEST_F(CloudSaveTest, RequestsGoOutLetterForLetter) {
  ScriptedCloud cloud(ScriptedCloud::Answering(R"({"result":1})"));
  // The added slash must not double up: the expected paths still begin with a single one.
  Connect(cloud.endpoint + "/");
  // Moves the clock into the afternoon, so that 14:05:09 proves a 24-hour clock and zeros before
  // single digits.
  rig->platform.clock.Advance(4 * 3600 + 5 * 60 + 9);

  // An empty save is dropped without a request or a callback, which is why the whole map compared
  // below has no "empty" entry.
  CloudSave::Instance()->Send_SaveData("", Note("empty"));
  CloudSave::Instance()->Send_SaveData(R"({"name":"냥"})", Note("save"));
  rig->Step(1);
  CloudSave::Instance()->Send_LoadData(Note("load"));
  rig->Step(1);
  CloudSave::Instance()->GetCloudTable("Shop", [](bool isSuccess) { EXPECT_TRUE(isSuccess); });
  rig->Step(1);

  EXPECT_THAT(cloud.Requests(),
              ElementsAre(R"(/SaveUserData aaplication/json {"userid":"cat",)"
                          R"("date":"03/02/2026 14:05:09","gamedata":"{\"name\":\"냥\"}"})",
                          R"(/LoadUserData aaplication/json {"userid":"cat"})",
                          R"(/GetTable aaplication/json {"Tablename":"Shop"})"));
  EXPECT_EQ(outcomes, (decltype(outcomes){{"save", "success"}, {"load", "success"}}));
}

TEST_F(CloudSaveTest, OverlappingRequestsGetTheirOwnAnswers) {
  // The answer depends on the path, so the outcomes would come out exchanged if either callback
  // received the other's answer.
  ScriptedCloud cloud([](const httplib::Request& request, httplib::Response& response) {
    response.body = request.path == "/LoadUserData" ? R"({"result":1})" : R"({"result":0})";
  });
  Connect(cloud.endpoint);
  CloudSave::Instance()->Send_LoadData(Note("load"));
  CloudSave::Instance()->Send_SaveData("{}", Note("save"));
  rig->StepSeconds(20);
  EXPECT_EQ(outcomes, (decltype(outcomes){{"save", "failure"}, {"load", "success"}}));
}

TEST_F(CloudSaveTest, NothingLeavesWithoutAnEndpointANetworkAndAnAccount) {
  ScriptedCloud cloud(ScriptedCloud::Answering(R"({"result":1})"));
  // Each of the three cases lacks one thing only: the endpoint here, then the network, then the
  // account. Each must add one "failure", and none may reach the server.
  Connect("");
  CloudSave::Instance()->Send_LoadData(Note("all"));
  Connect(cloud.endpoint);
  rig->Set("network", "off");
  CloudSave::Instance()->Send_LoadData(Note("all"));
  Connect(cloud.endpoint);
  SignInService::Instance()->LogOut();
  CloudSave::Instance()->Send_LoadData(Note("all"));
  rig->Step(1);

  EXPECT_EQ(outcomes["all"], "failurefailurefailure");
  EXPECT_TRUE(cloud.Requests().empty());
}

TEST_F(CloudSaveTest, ARequestWithoutACallbackEndsQuietly) {
  const std::function<void(CloudSave&)> requests[] = {
      [](CloudSave& save) { save.Send_SaveData("{}", {}); },
      [](CloudSave& save) { save.Send_LoadData({}); },
      [](CloudSave& save) { save.GetCloudTable("Shop", {}); },
  };
  ScriptedCloud cloud(ScriptedCloud::Answering(R"({"result":1})"));
  // The empty endpoint takes the path where a request fails at once, the real one the path where
  // an answer arrives; neither may call the empty callback.
  for (const std::string& endpoint : {std::string(), cloud.endpoint}) {
    Connect(endpoint);
    for (const auto& request : requests) EXPECT_NO_THROW(request(*CloudSave::Instance()));
    EXPECT_NO_THROW(rig->Step(1));
  }
  // The three requests of the connected round arrive, so a missing callback does not hold a
  // request back; the round without an endpoint adds none.
  EXPECT_EQ(cloud.Requests().size(), std::size(requests));
}

TEST_F(CloudSaveTest, ASaveFromAnEarlierDayBringsTheChangeOfDay) {
  // The rig's day is 03/02/2026. The day before brings one change, midnight of the same day none,
  // and text that is no date none. Of the two later dates, only the one in the next January brings
  // a change.
  const std::pair<const char*, int> cases[] = {{"03/01/2026 23:59:59", 1},
                                               {"03/02/2026 00:00:00", 0},
                                               {"03/20/2026 10:00:00", 0},
                                               {"01/20/2027 10:00:00", 1},
                                               {"yesterday", 0}};
  UserData& user = Start().user;
  int changes = 0;
  for (const auto& [date, expected] : cases) {
    changes = 0;
    // By the fourth case the callback has been added four times and must still run just once.
    user.userTimeData.dayChangeCallback.AddUnique(&*rig, [&] { ++changes; });
    // The player's own current data is restored each time, so the cases differ in nothing but the
    // date.
    EXPECT_TRUE(CloudSave::Restore({"cat", date, user.GetAllUserData()}));
    EXPECT_EQ(changes, expected) << date;
  }
}

TEST(CloudServerTest, KeepsTheLastSaveOfEachPlayerAndRefusesTheRest) {
  RealCloud cloud;
  // The quote and the SQL in this id must be kept as plain text: the load further down has to
  // return the id letter for letter.
  const std::string hostile = R"({"userid":"a'; DROP TABLE saves;--","date":"d","gamedata":"2"})";
  EXPECT_EQ(cloud.Post("/SaveUserData", R"({"userid":"b","date":"d","gamedata":"1"})"),
            R"({"result":1})");
  EXPECT_EQ(cloud.Post("/SaveUserData", hostile), R"({"result":1})");

  // These come after the good saves, so the loads that follow also show that no refused body
  // changed what was stored. The long save is 3 MiB, above the size limit, and the 100,000 open
  // brackets would take a parser that recurses that deep. The id "-" is what the client holds
  // after its account is deleted.
  const std::pair<const char*, std::string> refused[] = {
      {"/SaveUserData", "not JSON"},
      {"/SaveUserData", R"({"userid":"b","date":"d"})"},
      {"/SaveUserData", R"({"userid":"b","date":"d","gamedata":{}})"},
      {"/SaveUserData",
       R"({"userid":"b","date":"d","gamedata":")" + std::string(3 << 20, 'x') + "\"}"},
      {"/LoadUserData", R"({"userid":"-"})"},
      {"/LoadUserData", R"({"userid":7})"},
      {"/LoadUserData", std::string(100'000, '[')},
      {"/GetTable", "{}"},
      {"/Other", R"({"userid":"b"})"},
  };
  for (const auto& [function, body] : refused) {
    EXPECT_EQ(cloud.Post(function, body), R"({"result":0})") << function << body.substr(0, 60);
  }

  EXPECT_EQ(cloud.Post("/LoadUserData", hostile), R"({"result":1,"items":)" + hostile + "}");
  EXPECT_EQ(cloud.Post("/LoadUserData", R"({"userid":"b"})"),
            R"({"result":1,"items":{"userid":"b","date":"d","gamedata":"1"}})");
  // A player without a save is no error: the result is 1 with no items, where a refused request
  // gets 0.
  EXPECT_EQ(cloud.Post("/LoadUserData", R"({"userid":"new"})"), R"({"result":1})");
  cloud.process.Signal(SIGTERM);
  // ReadLine waits for a line or the end of the output, so a complaint made while shutting down
  // would appear here.
  EXPECT_EQ(cloud.process.ReadLine(), "");
}

TEST(CloudServerTest, KeepsASaveUnderTheDigestOfItsIdAlone) {
  const RealCloud cloud;
  EXPECT_EQ(cloud.Post("/SaveUserData",
                       R"({"userid":"a-player-of-the-corner-shop","date":"d","gamedata":"1"})"),
            R"({"result":1})");
  // Reads the raw bytes rather than asking SQLite, so an id left in the file's unused space would
  // be found too. Finding the digest first proves that the save is in the file that was read.
  const std::string file = ReadFile(cloud.database).value_or("");
  EXPECT_THAT(file, HasSubstr("6df53c9e34a2c38dafc92c3d3ba80c6516a3cc6ca9e9a939a1fe6cb472b1fe7c"));
  EXPECT_THAT(file, Not(HasSubstr("a-player-of-the-corner-shop")));
}

// A save of the first server's, whose text is long enough to need pages of its own.
std::string FirstSchemaSave(size_t player) { return std::string(5000, char('a' + player)); }

// A file as the first server left it: each save under its id, and, as a SQLite that does not
// overwrite what it deletes leaves it, the save that it replaced still in the free space.
void WriteFirstSchema(const std::string& path, const std::vector<std::string>& players) {
  std::string sql =
      "PRAGMA secure_delete = OFF;"
      "CREATE TABLE saves(userid TEXT PRIMARY KEY, date TEXT NOT NULL, gamedata TEXT NOT NULL);";
  for (size_t player = 0; player < players.size(); ++player) {
    // Both rows have the same primary key, so the second insert deletes the January save and
    // leaves the March one as the live row. Values are pasted in unescaped, so the ids must hold
    // no quote.
    for (const char* date : {"01/01/2026 10:00:00", "03/01/2026 10:00:00"}) {
      sql += fmt::format("INSERT OR REPLACE INTO saves VALUES('{}', '{}', '{}');", players[player],
                         date, FirstSchemaSave(player));
    }
  }
  sqlite3* database = nullptr;
  // A failed ASSERT leaves only this helper, not the test that called it. The next check is an
  // EXPECT so that the database gets closed either way.
  ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(database);
}

TEST(CloudServerTest, ConvertsAFileOfTheFirstSchemaWithEverySaveAndNoId) {
  const std::vector<std::string> players = {"first-schema-cat", "first-schema-dog",
                                            "first-schema-owl"};
  const ScratchFolder folder;
  WriteFirstSchema(folder / "cloud.db", players);
  // Proves that a search of the raw file does find an id before the conversion; otherwise its
  // absence afterwards would mean nothing.
  ASSERT_THAT(ReadFile(folder / "cloud.db").value_or(""), HasSubstr(players[0]));

  // The second server finds the file converted already.
  for (const char* server : {"first", "second"}) {
    // The server is killed at the end of each turn, so the second one works from what the first
    // had put on disk. The file lies in the test's folder, not in the server's own, and so
    // outlives it.
    const RealCloud cloud(folder / "cloud.db");
    for (size_t player = 0; player < players.size(); ++player) {
      // The doubled braces are fmt's way to write a single one. The March date shows that the live
      // save was carried over, not the replaced one.
      EXPECT_EQ(cloud.Post("/LoadUserData", R"({"userid":")" + players[player] + "\"}"),
                fmt::format(R"({{"result":1,"items":{{"userid":"{}",)"
                            R"("date":"03/01/2026 10:00:00","gamedata":"{}"}}}})",
                            players[player], FirstSchemaSave(player)))
          << server << " server, " << players[player];
    }
    const std::string file = ReadFile(cloud.database).value_or("");
    for (const std::string& player : players) {
      EXPECT_THAT(file, Not(HasSubstr(player))) << server << " server";
    }
  }
}

// The most memory that the process has held, in kB.
long PeakMemoryOf(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    // The six characters cut off are the label; stol skips the blanks and stops at the unit, so
    // "VmHWM:   5120 kB" gives 5120.
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
  return -1;
}

// Each is a little under the limit of a save. Read whole, one would take many times its size.
TEST(CloudServerTest, RefusesEveryHostileShapeBeforeItCostsMemory) {
  const RealCloud cloud;
  // 2 MiB less 100 bytes, which is 2,097,052.
  constexpr size_t kLength = (2 << 20) - 100;
  const auto longArray = [](std::string_view before) {
    std::string text(before);
    text += '[';
    while (text.size() < kLength) text += "0,";
    return text + "0]}";
  };
  const std::string save = R"({"userid":"b","date":"d","gamedata":)";
  // In order: an array cut off after a comma, a long array as the save, one in an extra field,
  // about a million nested brackets, a huge number inside the id, a huge number as the save, and a
  // long text beside an id that is a number.
  const std::string bodies[] = {
      longArray("").substr(0, kLength - 1),
      longArray(save),
      longArray(R"({"extra":)"),
      save + std::string(kLength / 2, '[') + std::string(kLength / 2, ']') + "}",
      R"({"userid":{"a":)" + std::string(kLength, '1') + "}}",
      save + std::string(kLength, '7') + "}",
      R"({"userid":7,"gamedata":")" + std::string(kLength, 'x') + "\"}",
  };
  // The server may hang up before it has read a whole body; a write to the closed socket could
  // then end the test process by this signal.
  std::signal(SIGPIPE, SIG_IGN);
  // The peak never falls, so one reading before and one after cover all fourteen posts. The bound
  // of 32 << 10 kB is 32 MiB.
  const long peakBefore = PeakMemoryOf(cloud.process.Id());
  for (const char* function : {"/SaveUserData", "/LoadUserData"}) {
    for (const std::string& body : bodies) {
      EXPECT_EQ(cloud.Post(function, body), R"({"result":0})")
          << function << " " << body.substr(0, 40);
    }
  }
  // The tree of one such body took 90 MB; the sanitizers' own bookkeeping takes about 15.
  EXPECT_LT(PeakMemoryOf(cloud.process.Id()) - peakBefore, 32 << 10) << "kB";
}

TEST(CloudServerTest, HangsUpOnAnEndlessBody) {
  constexpr size_t kFlood = 64 << 20;
  const RealCloud cloud;
  const std::string chunk(1 << 16, 'x');
  size_t sent = 0;
  const auto flood = [&](size_t, httplib::DataSink& sink) {
    // Counted before the write, and at the limit nothing more is written. So sent reaches kFlood,
    // after 1024 chunks of 64 KiB, only if the server took every chunk before; a hang-up makes a
    // write fail and stops the count earlier.
    sent += chunk.size();
    return sent < kFlood && sink.write(chunk.data(), chunk.size());
  };
  std::signal(SIGPIPE, SIG_IGN);

  httplib::Client client(cloud.endpoint);
  for (const char* path : {"/SaveUserData", "/Line%0ABreak"}) {
    client.Post(path, flood, "text/plain");
    // The exchange also sets the count back to zero for the next request.
    EXPECT_LT(std::exchange(sent, 0), kFlood) << path;
  }
  client.Put("/SaveUserData", flood, "text/plain");
  EXPECT_LT(sent, kFlood);
}

}  // namespace
}  // namespace qb
