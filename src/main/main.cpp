/*
 * Reads the options, builds the platform and the game on it, and runs the engine; an exception is
 * logged and becomes exit code 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/Game.h"
#include "engine/base/Log.h"
#include "platform/Options.h"
#include "platform/QuitSignal.h"
#include "platform/desktop/DesktopPlatform.h"

int main(int argc, char** argv) try {
  CLI::App app("Quillbox, a game about a cat and its shop.");
  qb::Options options;
  options.AddTo(app);
  // Returns from main by itself after a parse error or a request for help.
  CLI11_PARSE(app, argc, argv);

  qb::QuitSignal::Install();
  // Declared before the game, so it outlives it.
  qb::DesktopPlatform platform(options);
  qb::Game game(platform.Bundle(), platform.BundleProviders(), std::random_device()());
  platform.Run(game.GetEngine());
} catch (const std::exception& error) {
  qb::Log::Error(error.what());
  return 1;
}
