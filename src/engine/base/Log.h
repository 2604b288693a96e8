#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Singleton.h"

namespace qb {

QB_ENUM(LogType, Error, Assert, Warning, Log, Exception);

// Where the game says what went wrong. Messages go to standard error whether or not a Log exists;
// one that does also passes them on and remembers what was missing. Main thread only.
class Log : public Singleton<Log> {
 public:
  static void Write(LogType type, std::string_view message);
  static void Warning(std::string_view message) { Write(LogType::Warning, message); }
  static void Error(std::string_view message) { Write(LogType::Error, message); }

  // Notes that a sprite, clip, animation state, template, text or glyph was asked for and not
  // found. The player is not told; the tests and the content check fail on it.
  static void Missing(std::string_view kind, std::string_view name);

  // Each as "<kind> <name>".
  const std::set<std::string>& MissingSoFar() const { return _missing; }

  Event<LogType, std::string_view> onMessage;
  // With the kind and the name, each time that it is asked for.
  Event<std::string_view, std::string_view> onMissing;

 private:
  std::set<std::string> _missing;
};

}  // namespace qb
