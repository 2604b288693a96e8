#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>

#include "engine/base/Errors.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "platform/SqliteStore.h"
#include "save/SaveKeys.h"
#include "tests/game/robustness/Robustness.h"
#include "tests/support/FullDisk.h"
#include "tools/bot/Bot.h"

// A damaged save, a full disk and a missing asset each cost what they must and no more, and the
// game says what happened.

namespace qb {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// A game played for a while on a folder of its own, which can be stopped and damaged.
class DamageTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    played = new ScratchFolder;
    TestGame game;
    SkipTo(game, {.stage = 2, .level = 8, .money = 5000});
    Bot(*game).Play(60);
    game->Quit();
    fs::copy(game.folder.Path(), played->Path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  static void TearDownTestSuite() { delete std::exchange(played, nullptr); }

  DamageTest() {
    StartFromThePlayedGame();
    options.dataDir = folder.Path();
    options.settingsFile.clear();
    options.now = kTestTicks + 3600 * kTicksPerSecond;
  }

  static void AwaitShop(Driver& driver) {
    driver.Step();
    EXPECT_TRUE(driver.StepUntil([] { return !GameScene::Instance()->IsLoading(); }, 10));
  }

  KeyValueStore::Values OnDisk() const { return StoredIn(options.dataDir); }
  // The texts kept aside, as (key, text).
  std::vector<std::pair<std::string, std::string>> DamagedOnDisk() const {
    std::vector<std::pair<std::string, std::string>> rows;
    sqlite3* database = nullptr;
    sqlite3_open((options.dataDir + "/save.db").c_str(), &database);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(database, "SELECT key, value FROM damaged", -1, &query, nullptr);
    while (sqlite3_step(query) == SQLITE_ROW) {
      const auto column = [&](int i) {
        return reinterpret_cast<const char*>(sqlite3_column_text(query, i));
      };
      rows.emplace_back(column(0), column(1));
    }
    sqlite3_finalize(query);
    sqlite3_close(database);
    return rows;
  }
  void Change(const std::string& key, const std::string& value) const {
    SqliteStore store(options.dataDir);
    store.Set(key, value);
    store.Flush();
  }

  // Launches the game, lets it load and quits; answers what it said.
  std::string Launch() {
    return Launch([](Driver&) {});
  }
  // The same, but the bot plays for a while and then looks into every open shop.
  std::string LaunchAndPlay() {
    return Launch([](Driver& driver) {
      Bot(driver).Play(10);
      const int shop = UserData::Instance()->currentStageIndex;
      for (const int other : UserData::Instance()->GetStageIndexList()) {
        GameScene::Instance()->NextStage(other);
        AwaitShop(driver);
      }
      GameScene::Instance()->NextStage(shop);
      AwaitShop(driver);
    });
  }
  std::string Launch(const std::function<void(Driver&)>& play) {
    Complaints complaints;
    {
      Driver driver(options);
      AwaitShop(driver);
      play(driver);
      driver.Quit();
    }
    return complaints.Take();
  }

  void PlayThroughAFullDisk(const std::function<void()>& fill,
                            const std::function<void()>& makeRoom);

  void StartFromThePlayedGame() const {
    fs::remove_all(folder.Path());
    fs::copy(played->Path(), folder.Path());
  }

  inline static ScratchFolder* played = nullptr;
  ScratchFolder folder;
  DriveOptions options;
};

// What else a damaged key may change: a tutorial that starts again notes its steps again.
bool MayFollow(std::string_view damaged, std::string_view key) {
  return key == damaged || (damaged == SaveKeys::kTutorial && key == SaveKeys::kSimpleLog);
}

TEST_F(DamageTest, EachDamagedKeyIsKeptAsideAndCostsOnlyItself) {
  const KeyValueStore::Values sound = OnDisk();
  ASSERT_TRUE(sound.contains(std::string(SaveKeys::kGoods)));
  for (const auto& [key, text] : sound) {
    // The identifier is any text.
    if (key == SaveKeys::kPlayerUID) continue;
    SCOPED_TRACE(key);
    StartFromThePlayedGame();
    Launch();
    const KeyValueStore::Values undamaged = OnDisk();

    StartFromThePlayedGame();
    const std::string damage = text + "}";
    Change(key, damage);
    std::string said = Launch();
    for (const auto& [other, value] : OnDisk()) {
      if (!MayFollow(key, other)) EXPECT_EQ(value, undamaged.at(other)) << other;
    }
    said += LaunchAndPlay();
    EXPECT_THAT(said, HasSubstr(key));
    EXPECT_THAT(DamagedOnDisk(), ElementsAre(Pair(key, damage)));
  }
}

TEST_F(DamageTest, ACutOffDatabaseIsKeptAsideAndTheGameStartsAfresh) {
  const std::string file = folder / "save.db";
  const std::string whole = ReadFile(file).value();
  const std::string cut = whole.substr(0, whole.size() / 3);
  WriteFile(file, cut);

  EXPECT_THAT(LaunchAndPlay(), HasSubstr(file + ".unreadable-1"));
  EXPECT_TRUE(ReadFile(file + ".unreadable-1") == cut);
  EXPECT_EQ(OnDisk().at(std::string(SaveKeys::kCurrentStage)), "1");
}

// The bot plays while the disk is full, and on once there is room again. The messages are heard
// rather than read, as a file may not be able to take them.
void DamageTest::PlayThroughAFullDisk(const std::function<void()>& fill,
                                      const std::function<void()>& makeRoom) {
  std::vector<std::string> said;
  const Tracked listener;
  KeyValueStore::Values lastFrame;
  {
    Driver driver(options);
    Log::Instance()->onMessage.Add(
        &listener, [&](LogType, std::string_view text) { said.emplace_back(text); });
    AwaitShop(driver);
    Bot bot(driver);
    bot.Play(5);
    fill();
    bot.Play(30);
    makeRoom();
    bot.Play(2);
    lastFrame = Stored();
  }
  EXPECT_THAT(said, ElementsAre(HasSubstr("cannot save"), HasSubstr("saved to")));
  EXPECT_EQ(OnDisk(), lastFrame);
}

TEST_F(DamageTest, AFullDiskIsToldOnceAndWhatWasPlayedMeanwhileIsSavedOnceThereIsRoom) {
  std::optional<FullDisk> fullDisk;
  PlayThroughAFullDisk([&] { fullDisk.emplace(0); }, [&] { fullDisk.reset(); });
}

TEST_F(DamageTest, ADiskThatIsReallyFullIsToldOnceAndCostsNothing) {
  const SmallDisk disk;
  if (!disk.IsMounted()) GTEST_SKIP() << "a small disk cannot be mounted here";
  fs::copy(folder.Path(), disk / "data", fs::copy_options::recursive);
  options.dataDir = disk / "data";
  PlayThroughAFullDisk([&] { disk.Fill(); }, [&] { disk.Empty(); });
}

TEST_F(DamageTest, AFullDiskAtLaunchIsToldAndCostsNothing) {
  const KeyValueStore::Values before = OnDisk();
  {
    const FullDisk fullDisk(0);
    EXPECT_THAT([&] { Driver{options}; },
                testing::ThrowsMessage<FatalError>(HasSubstr(folder.Path())));
  }
  EXPECT_EQ(OnDisk(), before);
}

// Without the time of the last frame.
KeyValueStore::Values WithoutTheTime(KeyValueStore::Values values) {
  values.erase(std::string(SaveKeys::kTime));
  return values;
}

// What a launch changes before anything is drawn: the time and the count of launches.
KeyValueStore::Values WithoutTheLaunch(KeyValueStore::Values values) {
  values.erase(std::string(SaveKeys::kOther));
  return WithoutTheTime(values);
}

// A copy of the folder whose files are links to the originals.
void LinkEachFile(const fs::path& from, const fs::path& to) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
    const fs::path copy = to / fs::relative(entry.path(), from);
    if (entry.is_directory()) {
      fs::create_directories(copy);
    } else {
      fs::create_symlink(entry.path(), copy);
    }
  }
}

TEST_F(DamageTest, AMissingAssetIsNamedAndCostsNoSavedGame) {
  // The game either stops before it changes anything, or plays on without the asset.
  const KeyValueStore::Values before = OnDisk();
  const auto lookAndPlay = [this](Driver& driver) {
    driver.Shot(folder / "shot.png");
    Bot(driver).Play(5);
  };
  Launch(lookAndPlay);
  const KeyValueStore::Values played = OnDisk();

  // Each file, and how the game names it.
  const std::pair<std::string, std::string> kAssets[]{
      {"Fonts/Latin", "Fonts/Latin"},
      {"Atlas/Stage02_0.pixels", "Atlas/Stage02_0.pixels"},
      {"Atlas/Stage02.xml", "Atlas/Stage02.xml"},
      {"Audio/BGM_Stage02.wav", "Audio/BGM_Stage02.wav"},
      {"Stages/Stage02.xml", "Stages/Stage02"},
      {"Templates/Facilities/Counter.xml", "template Facilities/Counter"},
      {"Table/Stage", "Table/Stage"},
      {"Animations/Cat.xml", "Animations/Cat"},
      {"Scenes/Main.xml", "Scenes/Main"},
      {"Scriptable/SoundManager.xml", "Scriptable/SoundManager"},
  };
  for (const auto& [asset, name] : kAssets) {
    SCOPED_TRACE(asset);
    StartFromThePlayedGame();
    const ScratchFolder assets;
    LinkEachFile(fs::absolute("assets"), assets.Path());
    fs::remove(assets / asset);
    options.assetsDir = assets.Path();
    try {
      EXPECT_THAT(Launch(lookAndPlay), HasSubstr(name));
      EXPECT_EQ(WithoutTheTime(OnDisk()), WithoutTheTime(played));
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(name));
      EXPECT_EQ(WithoutTheLaunch(OnDisk()), WithoutTheLaunch(before));
    }
  }
}

}  // namespace
}  // namespace qb
