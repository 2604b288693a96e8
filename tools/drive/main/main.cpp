/*
 * Runs a game that is played over standard input and output: each line that is not blank gets one
 * line of JSON back. main reads the options and builds the driver, and Serve loops until the game
 * quits, a quit signal comes or the input ends.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/Log.h"
#include "platform/QuitSignal.h"
#include "platform/SystemClock.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Protocol.h"

namespace qb {
namespace {

constexpr const char* kTimeFormat = "%Y-%m-%dT%H:%M:%S";

// CLI11 takes an empty result as a pass and any other text as the error to show.
std::string CheckTime(const std::string& text) {
  return ParseTicks(text, kTimeFormat) ? "" : "expected a time such as 2026-03-02T10:00:00";
}

void Serve(Driver& driver) {
  std::string line;
  // The quit checks come first, so that no further line is awaited once the game is over.
  while (!driver.HasQuit() && !QuitSignal::WasRaised() && std::getline(std::cin, line)) {
    // Flushed each time, since the other side may wait for this answer before it sends more.
    if (!Trim(line).empty()) std::cout << Answer(driver, line).Dump() << '\n' << std::flush;
  }
  driver.Quit();
}

}  // namespace
}  // namespace qb

int main(int argc, char** argv) try {
  CLI::App app("Plays Quillbox without a window, by JSON commands; see docs/drive.md.");
  qb::DriveOptions options;
  std::string now;
  options.AddTo(app);
  app.add_option("--seed", options.seed, "The seed of all chance")->capture_default_str();
  app.add_option("--now", now, "The local time at which the game starts")->check(qb::CheckTime);
  CLI11_PARSE(app, argc, argv);
  options.now = qb::ParseTicks(now, qb::kTimeFormat).value_or(qb::SystemClock::Now());
  options.language = qb::SystemDevice::LanguageOfEnvironment();

  qb::QuitSignal::Install();
  qb::Driver driver(options);
  qb::Serve(driver);
} catch (const std::exception& error) {
  std::cout << qb::Failure(error.what()).Dump() << '\n' << std::flush;
  qb::Log::Error(error.what());
  return 1;
}
