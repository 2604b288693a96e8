#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>

#include "engine/json/Json.h"
#include "save/SaveKeys.h"
#include "tests/game/robustness/Robustness.h"
#include "tools/bot/Bot.h"

// The bot plays in a child process that is killed at random moments. Each frame the child says
// what its store holds, so the saved game can be compared with the last frame that ran.

namespace qb {
namespace {

namespace fs = std::filesystem;
using testing::Le;
using testing::Optional;

constexpr int kNoLimit = std::numeric_limits<int>::max();
// Ten seconds of game time, which any restart needs far less than.
constexpr int kFramesToLoad = 600;

// What a child says: "frame <n> <hash>" after each frame, "loaded <n>" once the shop is there,
// and "fault <text>".
class Reports {
 public:
  explicit Reports(int pipe) : _pipe(pipe) {}
  void Frame(int frame) const { Say(fmt::format("frame {} {}\n", frame, HashOf(Stored()))); }
  void Loaded(int frame) const { Say(fmt::format("loaded {}\n", frame)); }
  void Fault(const std::string& text) const { Say("fault " + text + "\n"); }

 private:
  void Say(const std::string& line) const {
    if (write(_pipe, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(3);
  }
  int _pipe;
};

// Money with what it has paid into the shop's slots, which only upgrades take away.
BigInt Worth() {
  UserData& user = *UserData::Instance();
  BigInt worth = user.GetGoods(GoodsType::Money);
  for (const Table_Stage_Data& row : TableManager::Stage().GetStageData()) {
    const BigInt remaining = user.UserStageData().GetFacilityRemainCost(row.Level);
    if (remaining >= 0) worth += row.UnlockCost - remaining;
  }
  return worth;
}

// The bought levels of the upgrade lines, as stored.
std::string Upgrades(const KeyValueStore::Values& stored) {
  const auto record = stored.find(UserStageData::KeyOf(UserData::Instance()->currentStageIndex));
  const std::optional<Json> stage = Json::Parse(record == stored.end() ? "" : record->second);
  const auto marts = stored.find(SaveKeys::kUpgrades);
  return (stage ? (*stage)["currentFacilityLevel"].Dump() : "") +
         (marts == stored.end() ? "" : marts->second);
}

// Money is taken only in a frame that stores what it paid for.
class Ledger {
 public:
  // A fault, or empty.
  std::string Check() {
    if (GameScene::Instance()->IsLoading()) {
      _worth.reset();
      return "";
    }
    const BigInt worth = Worth();
    const std::string upgrades = Upgrades(Stored());
    const bool isPaidForNothing = _worth && worth < *_worth && upgrades == _upgrades;
    std::string fault =
        isPaidForNothing ? fmt::format("{} was taken for nothing", BigInt(*_worth - worth)) : "";
    _worth = worth;
    _upgrades = upgrades;
    return fault;
  }

 private:
  std::optional<BigInt> _worth;
  std::string _upgrades;
};

// Loads the game on the folder and plays on for so many frames, or until it is killed.
[[noreturn]] void Play(const std::string& folder, std::uint64_t seed, int frames, int pipe) {
  const Reports reports(pipe);
  DriveOptions options;
  options.dataDir = folder;
  options.settingsFile.clear();
  options.now = kTestTicks;
  options.seed = seed;
  Driver driver(options);

  int frame = 0;
  bool hasLoaded = false;
  Ledger ledger;
  Bot bot(driver);
  bot.onFrame = [&] {
    reports.Frame(++frame);
    if (frame >= frames) _exit(0);
    if (!hasLoaded && !GameScene::Instance()->IsLoading()) reports.Loaded(frame);
    hasLoaded = !GameScene::Instance()->IsLoading();
    if (const std::string fault = ledger.Check(); !fault.empty()) {
      reports.Fault(fmt::format("frame {}: {}", frame, fault));
    }
  };
  bot.Play(1e6);
  _exit(driver.HasQuit() ? 0 : 2);
}

struct Run {
  std::vector<std::string> hashes;  // by frame, from 1
  std::optional<int> loadedAt;      // the first frame of play
  std::vector<std::string> faults;
};

// Starts a child on the folder, and kills it after so long unless it ends by itself first.
Run RunChild(const std::string& folder, std::uint64_t seed, int frames,
             std::optional<std::chrono::microseconds> killAfter) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("pipe");
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    try {
      Play(folder, seed, frames, ends[1]);
    } catch (const std::exception& error) {
      Reports(ends[1]).Fault(error.what());
      _exit(4);
    }
  }
  close(ends[1]);
  if (killAfter) {
    usleep(static_cast<useconds_t>(killAfter->count()));
    kill(child, SIGKILL);
  }
  Run run;
  std::FILE* lines = fdopen(ends[0], "r");
  char kind[16];
  char text[512];
  while (std::fscanf(lines, "%15s %511[^\n]\n", kind, text) == 2) {
    if (kind == std::string_view("fault")) {
      run.faults.emplace_back(text);
    } else if (kind == std::string_view("loaded")) {
      if (!run.loadedAt) run.loadedAt = std::stoi(text);
    } else {
      run.hashes.push_back(std::string(text).substr(std::string(text).find(' ') + 1));
    }
  }
  std::fclose(lines);
  int status = 0;
  waitpid(child, &status, 0);
  const bool hasEndedWell = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!killAfter && !hasEndedWell) {
    run.faults.push_back("the child ended with status " + std::to_string(status));
  }
  return run;
}

std::string SavedHash(const std::string& folder) { return HashOf(StoredIn(folder)); }

// Kills a bot that plays on one folder so many times, each after up to `longest` of real time.
void KillAgainAndAgain(int kills, std::chrono::microseconds longest) {
  const ScratchFolder folder;
  const std::string saved = folder / "data";
  const std::string before = folder / "before";
  fs::create_directory(saved);
  std::mt19937 random(7);
  int framesPlayed = 0;
  int replays = 0;

  for (int kill = 1; kill <= kills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    fs::remove_all(before);
    fs::copy(saved, before);
    const std::string hashBefore = SavedHash(saved);
    const auto delay = std::chrono::microseconds(random() % longest.count());

    const Run run = RunChild(saved, kill, kNoLimit, delay);
    EXPECT_THAT(run.faults, testing::IsEmpty());
    const int frames = static_cast<int>(run.hashes.size());
    if (frames >= kFramesToLoad) EXPECT_THAT(run.loadedAt, Optional(Le(kFramesToLoad)));
    framesPlayed += frames;

    // The frame that ran last is on the disk, or else the one that it was committing.
    const std::string hash = SavedHash(saved);
    if (frames == 0 ? hash == hashBefore : hash == run.hashes.back()) continue;
    ++replays;
    const Run again = RunChild(before, kill, frames + 1, std::nullopt);
    ASSERT_EQ(again.hashes.size(), frames + 1u) << "a replay plays otherwise";
    ASSERT_EQ(again.hashes.back(), hash) << "frames lost: the save matches no frame near the kill";
  }
  std::cout << kills << " kills in " << framesPlayed << " frames of play, " << replays
            << " of them while a frame was being stored\n";

  const Run last = RunChild(saved, 1, kFramesToLoad, std::nullopt);
  EXPECT_THAT(last.faults, testing::IsEmpty());
  EXPECT_THAT(last.loadedAt, Optional(Le(kFramesToLoad))) << "the last restart does not load";
}

TEST(KillTest, EveryKillLeavesAWholeFrameThatLoads) {
  KillAgainAndAgain(8, std::chrono::milliseconds(800));
}

TEST(SoakKillTest, TwoHundredKillsLeaveWholeFramesThatLoad) {
  KillAgainAndAgain(200, std::chrono::milliseconds(1500));
}

}  // namespace
}  // namespace qb
