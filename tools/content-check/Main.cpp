// Finds the mistakes in content/ and says where they are.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "tools/content-check/Checks.h"
#include "tools/content-check/Documents.h"
#include "tools/content-check/Inspection.h"
#include "tools/content-check/Workbench.h"
#include "tools/drive/Driver.h"

namespace qb {
namespace {

// Without withRules the run ends after the loading and the table names.
struct CheckOptions {
  std::string projectDir = ".";
  std::string assetsDir = Options::DefaultAssetsDir();
  bool withRules = false;
};

// Answers whether the game can be trusted to run on the content.
bool CheckAtRest(Inspection& inspection, const CheckOptions& options) {
  // Made before the documents, and so destroyed after them.
  Workbench workbench(options.assetsDir);
  const Documents documents(inspection);
  CheckTableNames(inspection);
  if (options.withRules) CheckStages(inspection, documents);
  // Settled here, before the remaining checks. A mistake in loading, in a name or in a stage's
  // rules keeps the game from being started, but one in a text or a price doesn't.
  const bool isPlayable = inspection.Mistakes().empty();
  if (!options.withRules) return isPlayable;

  CheckCodeNames(inspection, documents);
  CheckTexts(inspection, documents, workbench.GetFonts());
  CheckEconomy(inspection);
  CheckAppearance(inspection);
  return isPlayable;
}

void CheckInPlay(Inspection& inspection, const CheckOptions& options) {
  DriveOptions drive;
  drive.dataDir = options.assetsDir + "/../content-check-save";
  // Deletes the whole folder, so that each run starts without a save. The path must never lead to
  // saves that someone wants to keep.
  std::filesystem::remove_all(drive.dataDir);
  drive.assetsDir = options.assetsDir;
  drive.settingsFile.clear();
  // A fixed time, so that the result doesn't depend on the day of the run.
  drive.now = kUnixEpochTicks;
  Driver game(drive);
  WalkFloors(inspection, game);
}

}  // namespace
}  // namespace qb

// Exits with 0 only when nothing was noted. The try covers the whole body, so an exception that
// nobody caught is printed and gives 1.
int main(int argc, char** argv) try {
  qb::CheckOptions options;
  CLI::App app("Checks that the content loads, and that everything it names exists.");
  app.add_option("--project", options.projectDir, "The folder that holds content/ and src/");
  app.add_option("--assets", options.assetsDir, "The content as it was built from there");
  app.add_flag("--rules", options.withRules, "Also check what the game's rules demand of it");
  CLI11_PARSE(app, argc, argv);

  qb::Inspection inspection(options.projectDir);
  // The check at rest comes first and always runs. Its workbench is gone by the time the game
  // starts.
  if (qb::CheckAtRest(inspection, options) && options.withRules)
    qb::CheckInPlay(inspection, options);
  for (const std::string& mistake : inspection.Mistakes()) fmt::print(stderr, "{}\n", mistake);
  return inspection.Mistakes().empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
