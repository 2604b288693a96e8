#pragma once

#include <string>
#include <vector>

#include "engine/platform/Settings.h"

namespace CLI {
class App;
}

namespace qb {

// The command line that the game and the driver share.
struct Options {
  // Adds --data-dir, --assets, --set and --version, which fill in these fields when parsed.
  void AddTo(CLI::App& app);

  // The settings file with the overrides on top. Throws FatalError when the file is there but is
  // not a JSON object.
  Settings::Values LoadSettings() const;

  std::string dataDir = DefaultDataDir();
  std::string assetsDir = DefaultAssetsDir();
  std::string settingsFile = DefaultSettingsFile();
  // Each "key=value".
  std::vector<std::string> overrides;

  static std::string DefaultDataDir();
  // Beside the folder that holds the running program: share/quillbox/ where the game is installed,
  // assets/ where it was built.
  static std::string DefaultAssetsDir();
  static std::string DefaultSettingsFile();
};

}  // namespace qb
