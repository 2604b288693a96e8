/*
 * Prints messages and passes them, like notes of missing things, to the Log's subscribers.
 */
#include "engine/base/Log.h"

#include <fmt/core.h>

#include <cstdio>

namespace qb {

void Log::Write(LogType type, std::string_view message) {
  // Printed before the handlers run, so the text is out even if one throws.
  std::fputs(fmt::format("quillbox: {}\n", message).c_str(), stderr);
  if (Log* log = Instance()) log->onMessage.Raise(type, message);
}

void Log::Missing(std::string_view kind, std::string_view name) {
  Log* log = Instance();
  if (!log) return;
  // Repeats are stored once, yet the event below is raised for each.
  log->_missing.insert(fmt::format("{} {}", kind, name));
  log->onMissing.Raise(kind, name);
}

}  // namespace qb
