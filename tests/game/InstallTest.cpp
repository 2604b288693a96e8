#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/Files.h"
#include "platform/SqliteStore.h"
#include "platform/graphics/Png.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ShopFloor.h"

namespace qb {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The game as a player starts it, but with no window to be seen and no sound.
std::vector<std::string> Launch(const std::string& program, const std::string& dataDir) {
  return {"env",
          "--chdir=/",
          "SDL_VIDEODRIVER=offscreen",
          "SDL_AUDIODRIVER=dummy",
          "XDG_CONFIG_HOME=" + dataDir,
          program,
          "--data-dir",
          dataDir};
}

std::string AllOutput(const ChildProcess& process) {
  std::string output;
  for (std::string line = process.ReadLine(); !line.empty(); line = process.ReadLine()) {
    output += line + "\n";
  }
  return output;
}

// The first slot is opened, and reported, once the first stage has loaded.
bool AwaitFirstStage(const std::string& dataDir) {
  for (int turn = 0; turn < 1200; ++turn) {
    const std::string events = ReadFile(dataDir + "/events.jsonl").value_or("");
    if (events.find("m_open_slot") != events.npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// Processor seconds that a process has had, all its threads together.
double ProcessorSeconds(const ChildProcess& process) {
  std::ifstream stat("/proc/" + std::to_string(process.Id()) + "/stat");
  std::string field;
  for (int i = 1; i < 14; ++i) stat >> field;
  double user = 0;
  double system = 0;
  stat >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ProcessorSecondsOver(const ChildProcess& process, std::chrono::seconds wait) {
  const double before = ProcessorSeconds(process);
  std::this_thread::sleep_for(wait);
  return ProcessorSeconds(process) - before;
}

// An X display of its own without a window manager, where taking a window off the screen is what
// minimising it does on a desktop.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    for (std::string line = _server.ReadLine(); !line.empty(); line = _server.ReadLine()) {
      if (line.find_first_not_of("0123456789") == line.npos) {
        name = ":" + line;
        return;
      }
    }
    throw std::runtime_error("Xvfb did not start");
  }

  int Run(std::vector<std::string> command) const {
    command.insert(command.begin(), {"env", "DISPLAY=" + name});
    return ChildProcess(command).Wait();
  }

  std::string name;

 private:
  ChildProcess _server{
      {"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"}};
};

std::map<std::string, std::string> Saved(const std::string& dataDir) {
  const SqliteStore store(dataDir);
  std::map<std::string, std::string> values;
  for (const std::string& key : store.Keys()) values[key] = store.Get(key);
  return values;
}

TEST(InstallTest, TheInstalledGameRunsFromWhereverItsPrefixIsMoved) {
  const ScratchFolder folder;
  const std::string prefix = folder / "a prefix";
  ChildProcess install({"cmake", "--install", ".", "--prefix", prefix});
  const std::string log = AllOutput(install);
  ASSERT_EQ(install.Wait(), 0) << log;

  EXPECT_EQ(std::distance(fs::directory_iterator(prefix + "/bin"), {}), 1);
  EXPECT_THAT(ReadFile(prefix + "/share/applications/quillbox.desktop").value_or(""),
              HasSubstr("Exec=\"" + prefix + "/bin/quillbox\"\n"));
  EXPECT_EQ(LoadPng(prefix + "/share/icons/hicolor/256x256/apps/quillbox.png").width, 256);

  fs::rename(prefix, folder / "moved");
  ChildProcess game(Launch(folder / "moved/bin/quillbox", folder / "data"));
  EXPECT_TRUE(AwaitFirstStage(folder / "data"));
  game.Signal(SIGTERM);
  EXPECT_EQ(AllOutput(game), "");
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_EQ(Saved(folder / "data")["currentconcept"], "1");
}

// With no sound device, so it plays silent.
TEST(ProgramTest, AMinimisedGameRestsAndAnInterruptEndsItSaved) {
  const ScratchFolder folder;
  const VirtualDisplay display;
  // On X the message bus's library keeps a buffer to the end, which the sanitizers would count as
  // a leak of the game's.
  WriteFile(folder / "leaks", "leak:libdbus-1.so\n");
  ChildProcess game({"env", "DISPLAY=" + display.name,
                     "LSAN_OPTIONS=print_suppressions=0:suppressions=" + folder / "leaks",
                     "SDL_AUDIODRIVER=none-such", "XDG_CONFIG_HOME=" + folder.Path(),
                     "bin/quillbox", "--data-dir", folder / "data"});
  ASSERT_TRUE(AwaitFirstStage(folder / "data"));
  EXPECT_GT(ProcessorSecondsOver(game, std::chrono::seconds(1)), 0.1);

  const std::vector<std::string> find{"xdotool", "search", "--sync", "--name", "^Quillbox$"};
  auto unmap = find;
  unmap.emplace_back("windowunmap");
  ASSERT_EQ(display.Run(unmap), 0);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_LT(ProcessorSecondsOver(game, std::chrono::seconds(3)), 0.06);

  game.Signal(SIGINT);
  EXPECT_THAT(AllOutput(game), testing::MatchesRegex("quillbox: playing without sound: [^\n]*\n"));
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_EQ(Saved(folder / "data")["currentconcept"], "1");
}

TEST(InstallTest, AMalformedTableIsNamedAndCostsNoSavedGame) {
  const ScratchFolder folder;
  {
    TestGame game;
    SkipTo(game, {.level = 6, .money = 1234});
    game->Quit();
    fs::copy(game.folder.Path(), folder / "data");
  }
  const std::map<std::string, std::string> before = Saved(folder / "data");
  ASSERT_THAT(before.at("UserGoods"), HasSubstr("1234"));

  // The header and one row are whole, and the file ends in the second row's third column.
  fs::copy("assets", folder / "assets", fs::copy_options::recursive);
  WriteFile(
      folder / "assets/Table/LocalNotification",
      std::string("\1\0\0\0\2\0\0\0\0\0\0\0", 12) + std::string(12, 'a') + std::string(9, 'b'));
  std::vector<std::string> command = Launch(fs::absolute("bin/quillbox"), folder / "data");
  command.insert(command.end(), {"--assets", folder / "assets"});

  ChildProcess game(command);
  EXPECT_EQ(AllOutput(game),
            "quillbox: table LocalNotification, row 2, column Content: the file ends too early\n");
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_EQ(Saved(folder / "data"), before);
}

}  // namespace
}  // namespace qb
