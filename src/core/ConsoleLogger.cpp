/*
 * Subscribes to the log while enabled and appends each message to the label as coloured rich text.
 */
#include "core/ConsoleLogger.h"

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace qb {
namespace {

std::string ConsoleLine(std::string_view color, std::string_view text) {
  return fmt::format("<color={}>{}</color>\n", color, text);
}

std::string ConsoleEntry(LogType type, std::string_view message) {
  if (type == LogType::Error) return ConsoleLine("red", message);
  if (type == LogType::Warning) return ConsoleLine("yellow", message);
  // Types other than errors and warnings share one colour, so a second line names the type.
  return ConsoleLine("black", message) +
         ConsoleLine("black", fmt::format("Type: {}", EnumName(type)));
}

}  // namespace

QB_COMPONENT(ConsoleLogger);

void ConsoleLogger::ReadFields(Fields& fields) { fields.Require("logText", logText); }

void ConsoleLogger::OnEnable() { Log::Instance()->onMessage.Add(this, &ConsoleLogger::HandleLog); }

void ConsoleLogger::OnDisable() {
  // Must name the same object and method as OnEnable, or the subscription would outlast the
  // disabling.
  Log::Instance()->onMessage.Remove(this, &ConsoleLogger::HandleLog);
}

void ConsoleLogger::HandleLog(LogType type, std::string_view logString) {
  // Adds to the text already there, so the newest entry stands last.
  logText->SetText(logText->GetText() + ConsoleEntry(type, logString));
}

}  // namespace qb
