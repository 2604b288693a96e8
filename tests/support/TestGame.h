#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/support/TestEngine.h"
#include "tools/drive/Driver.h"
#include "tools/support/ScratchFolder.h"

namespace qb {

// The whole game on a data folder of its own, played through the driver: game->Step(60).
class TestGame {
 public:
  // Settings are "key=value".
  explicit TestGame(std::vector<std::string> settings = {}) {
    options.dataDir = folder.Path();
    options.settingsFile.clear();
    options.overrides = std::move(settings);
    options.now = kTestTicks;
    _driver.emplace(options);
  }

  // Quits, and starts again on the same folder after so many seconds, with `options` as they are.
  void Restart(double secondsAway = 0) {
    _driver->Quit();
    KillAndRestart(secondsAway);
  }
  // The same after a kill, which gives the game no chance to pause.
  void KillAndRestart(double secondsAway = 0) {
    options.now =
        Clock::Instance()->LocalTicks() + static_cast<std::int64_t>(secondsAway * kTicksPerSecond);
    _driver.emplace(options);
  }

  Driver& operator*() { return *_driver; }
  Driver* operator->() { return &*_driver; }

  ScratchFolder folder;
  DriveOptions options;

 private:
  std::optional<Driver> _driver;
};

}  // namespace qb
