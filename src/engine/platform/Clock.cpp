#include "engine/platform/Clock.h"

#include <ctime>

namespace qb {

std::optional<std::int64_t> ParseTicks(const std::string& text, const char* format) {
  std::tm fields{};
  const char* end = strptime(text.c_str(), format, &fields);
  if (!end || *end) return std::nullopt;
  const int day = fields.tm_mday;
  const std::time_t seconds = timegm(&fields);
  // timegm carries a day that the month doesn't have into the next one.
  if (fields.tm_mday != day) return std::nullopt;
  return kUnixEpochTicks + seconds * kTicksPerSecond;
}

}  // namespace qb
