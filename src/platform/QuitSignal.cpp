#include "platform/QuitSignal.h"

#include <atomic>
#include <csignal>

namespace qb {
namespace {

// A signal handler can reach nothing but a static.
std::atomic<bool> wasQuitSignalRaised = false;

}  // namespace

void QuitSignal::Install() {
  struct sigaction action{};
  action.sa_handler = [](int) { wasQuitSignalRaised = true; };
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

bool QuitSignal::WasRaised() { return wasQuitSignalRaised; }

}  // namespace qb
