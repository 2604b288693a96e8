/*
 * Turns events into JSON lines appended to a file, and answers the start and the remote
 * configuration from the main queue. LogEvent writes directly in the calling thread;
 * TrackAttribution goes through it as well. Before a line would push the file over its limit,
 * DropOlderHalf rewrites the file with its newest lines.
 */
#include "platform/providers/LocalAnalytics.h"

#include <filesystem>
#include <fstream>

#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "engine/platform/MainQueue.h"

namespace qb {

void LocalAnalytics::Start(std::function<void(bool)> onDone) {
  _queue.Post([onDone] { onDone(true); });
}

void LocalAnalytics::FetchRemote(std::function<void(std::optional<RemoteValues>)> onDone) {
  _queue.Post([onDone] { onDone(Settings::Instance()->WithPrefix("remote.")); });
}

// An event that cannot be written is lost; that is no reason to trouble the player.
void LocalAnalytics::LogEvent(const std::string& name,
                              const std::vector<AnalyticsParameter>& parameters) {
  Json params = Json::Object();
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { params.Append(parameter.name, value); }, parameter.value);
  }
  const std::string line = Json::Object({{"name", name}, {"params", params}}).Dump() + '\n';

  std::error_code isAbsent;
  const std::uintmax_t size = std::filesystem::file_size(_path, isAbsent);
  // On an error file_size returns the largest possible number, so the error is tested before the
  // sum.
  if (!isAbsent && size + line.size() > kMaxFileSize) DropOlderHalf();
  std::ofstream(_path, std::ios::app | std::ios::binary) << line;
}

void LocalAnalytics::TrackAttribution(const std::string& token, std::optional<Revenue> revenue) {
  std::vector<AnalyticsParameter> parameters{{"token", token}};
  if (revenue) {
    parameters.push_back({"revenue", revenue->amount});
    parameters.push_back({"currency", revenue->currency});
  }
  LogEvent("attribution", parameters);
}

void LocalAnalytics::DropOlderHalf() const {
  const std::string lines = ReadFile(_path).value_or("");
  // Starts half the limit before the end and cuts after the next newline, so that the file begins
  // with a whole line. With 1,048,000 bytes the search starts at 523,712; a newline at 523,800
  // keeps everything from 523,801 on. The min stops the subtraction from wrapping when the text is
  // shorter than half the limit.
  const size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), kMaxFileSize / 2));
  std::ofstream file(_path, std::ios::trunc | std::ios::binary);
  // Without a newline there the file stays empty, as opening it has already truncated it.
  if (cut != std::string::npos) file << std::string_view(lines).substr(cut + 1);
}

}  // namespace qb
