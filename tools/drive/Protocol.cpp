/*
 * Turns one line of JSON into one call on the Driver, and the outcome back into one JSON object.
 * Answer parses the line, Execute looks at "do" and either returns a reading (state, route) or
 * hands an action to Act, and small helpers check the arguments first. They refuse by throwing a
 * DriveError, which Answer catches and turns into a failure, so a bad line does not end the
 * session. Other exceptions go on to the caller.
 */
#include "tools/drive/Protocol.h"

#include <fmt/format.h>

#include <limits>

#include "tools/drive/Driver.h"
#include "tools/drive/StateJson.h"

namespace qb {
namespace {

// Far off the screen and any floor, yet small enough for every rule to compute with.
constexpr float kMaxCoordinate = 1e6f;
// A century.
constexpr double kMaxSkipSeconds = 3.2e9;

// Both ends are allowed. The type of min and max decides what AsNumber is asked for: 0 with the
// largest int reads an int, 0.0 with a century a double. A value that AsNumber cannot give fails
// the same way as one out of range.
template <class Number>
Number NumberIn(const Json& value, std::string_view name, Number min, Number max) {
  const std::optional<Number> number = value.AsNumber<Number>();
  if (!number || *number < min || *number > max) {
    throw DriveError(fmt::format("\"{}\" must be a number from {} to {}", name, min, max));
  }
  return *number;
}

// A whole number that may be left out.
int CountOf(const Json& command, std::string_view name, int fallback) {
  const Json& value = command[name];
  // Null counts as left out, so a step without "frames" asks for 1 frame, while "frames": 0 is
  // passed on as 0 and -1 is refused.
  return value.IsNull() ? fallback : NumberIn(value, name, 0, std::numeric_limits<int>::max());
}

float CoordinateOf(const Json& value, std::string_view name) {
  return NumberIn(value, name, -kMaxCoordinate, kMaxCoordinate);
}

Vec2 PointOf(const Json& command, std::string_view name) {
  const std::vector<Json>& items = command[name].Items();
  if (items.size() != 2) throw DriveError(fmt::format("\"{}\" must be [x, y]", name));
  return {CoordinateOf(items[0], name), CoordinateOf(items[1], name)};
}

const std::string& TextOf(const Json& command, std::string_view name) {
  if (!command[name].IsString()) throw DriveError(fmt::format("\"{}\" must be a text", name));
  return command[name].Text();
}

TouchPhase PhaseOf(const Json& command) {
  const std::string& phase = TextOf(command, "phase");
  if (phase == "down") return TouchPhase::Down;
  if (phase == "move") return TouchPhase::Move;
  if (phase == "up") return TouchPhase::Up;
  throw DriveError("\"phase\" must be down, move or up");
}

// The arguments are read before the driver is called, so a command refused for one of them has
// done nothing yet. A match returns at once, which leaves the throw at the end for unknown verbs.
void Act(Driver& driver, const std::string& verb, const Json& command) {
  if (verb == "step") return driver.Step(CountOf(command, "frames", 1));
  if (verb == "touch") {
    const Vec2 point{CoordinateOf(command["x"], "x"), CoordinateOf(command["y"], "y")};
    return driver.Touch(PhaseOf(command), point, CountOf(command, "finger", 0));
  }
  if (verb == "press") return driver.Press(TextOf(command, "button"));
  if (verb == "back") return driver.Back();
  if (verb == "type") return driver.Type(TextOf(command, "text"));
  if (verb == "pause") return driver.Pause();
  if (verb == "resume") return driver.Resume();
  if (verb == "skip") {
    return driver.Skip(NumberIn(command["seconds"], "seconds", 0.0, kMaxSkipSeconds));
  }
  if (verb == "open") return driver.Open(TextOf(command, "popup"));
  if (verb == "shot") return driver.Shot(TextOf(command, "file"));
  throw DriveError("there is no command " + verb);
}

// The members of the answer, after "ok".
Json Execute(Driver& driver, const Json& command) {
  const std::string& verb = TextOf(command, "do");
  if (verb == "state") return ToJson(driver.State());
  if (verb == "route") {
    return Json::Object({{"corners", ToJson(driver.Route(PointOf(command, "to")))}});
  }
  Act(driver, verb, command);
  // "quit" is given only when true; otherwise an action is answered with "ok" alone.
  return driver.HasQuit() ? Json::Object({{"quit", true}}) : Json::Object();
}

}  // namespace

Json Answer(Driver& driver, std::string_view line) {
  std::string error;
  const std::optional<Json> command = Json::Parse(line, &error);
  if (!command) return Failure("not JSON: " + error);
  try {
    const Json result = Execute(driver, *command);
    Json answer = Json::Object({{"ok", true}});
    for (const auto& [name, value] : result.Members()) answer.Append(name, value);
    return answer;
  } catch (const DriveError& refusal) {
    return Failure(refusal.what());
  }
}

Json Failure(std::string_view error) { return Json::Object({{"ok", false}, {"error", error}}); }

}  // namespace qb
