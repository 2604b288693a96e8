/*
 * Declares the command-line flags and builds the settings map from a JSON file and the --set
 * pairs. Folders default to places under the user's home or beside the running program, and a flag
 * replaces its default during the parse. LoadSettings reads the overrides, so it belongs after the
 * parse. Nested objects in the file become dotted keys, the same spelling that --set takes.
 */
#include "platform/Options.h"

#include <fmt/format.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Errors.h"
#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "engine/platform/Device.h"

namespace qb {
namespace {

// The game's folder under one of the XDG base folders, which count only when they are absolute.
std::string UserFolder(const char* variable, std::string_view belowHome) {
  if (const char* base = std::getenv(variable); base && base[0] == '/') {
    return fmt::format("{}/quillbox", base);
  }
  const char* home = std::getenv("HOME");
  // Without HOME the path becomes relative to the working directory, as in
  // ./.local/share/quillbox.
  return fmt::format("{}/{}/quillbox", home ? home : ".", belowHome);
}

// {"cloud": {"endpoint": "x"}} means the same as {"cloud.endpoint": "x"}.
void Flatten(const Json& object, const std::string& prefix, Settings::Values& values) {
  for (const auto& [name, value] : object.Members()) {
    if (value.IsObject()) {
      Flatten(value, prefix + name + ".", values);
    } else {
      // Both spellings of a key land on the same entry, so the member visited later wins.
      values[prefix + name] = value.Text();
    }
  }
}

// CLI11 reads an empty result as success and other text as the error to show. "=x" is refused for
// its empty key, while "key=" passes and sets an empty value.
std::string CheckOverride(const std::string& text) {
  const size_t equals = text.find('=');
  return equals == 0 || equals == std::string::npos ? "expected KEY=VALUE, got " + text : "";
}

}  // namespace

void Options::AddTo(CLI::App& app) {
  app.set_version_flag("--version", fmt::format("Quillbox {}", Device::ApplicationVersion()));
  app.add_option("--data-dir", dataDir, "Where the progress is kept")
      ->type_name("DIR")
      ->capture_default_str();
  app.add_option("--assets", assetsDir, "The built content")
      ->type_name("DIR")
      ->capture_default_str();
  // Without the limit on extra arguments, one --set would also swallow the plain arguments that
  // follow it.
  app.add_option("--set", overrides, "Overrides a setting of " + settingsFile + "; repeatable")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false)
      ->check(CheckOverride);
}

Settings::Values Options::LoadSettings() const {
  Settings::Values values;
  if (const std::optional<std::string> text = ReadFile(settingsFile)) {
    std::string cause = "not a JSON object";
    const std::optional<Json> file = Json::Parse(*text, &cause);
    if (!file || !file->IsObject()) throw FatalError(settingsFile + ": " + cause);
    Flatten(*file, "", values);
  }
  for (const std::string& pair : overrides) {
    // Splits at the first '=', so "a=b=c" sets a to "b=c". When a key is given twice the later
    // pair wins.
    const size_t equals = pair.find('=');
    values[pair.substr(0, equals)] = pair.substr(equals + 1);
  }
  return values;
}

std::string Options::DefaultDataDir() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

std::string Options::DefaultAssetsDir() {
  std::error_code ignored;
  // For /usr/bin/game the prefix is /usr. If the link cannot be read the path is empty, and the
  // result is relative to the working directory.
  const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
  const auto prefix = program.parent_path().parent_path();
  const auto installed = prefix / "share/quillbox";
  return std::filesystem::is_directory(installed, ignored) ? installed : prefix / "assets";
}

std::string Options::DefaultSettingsFile() {
  return UserFolder("XDG_CONFIG_HOME", ".config") + "/settings.json";
}

}  // namespace qb
