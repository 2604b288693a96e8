// UserData's memory of the analytics events that were sent.

#include <algorithm>

#include "save/SaveKeys.h"
#include "save/SaveUtil.h"
#include "save/UserData.h"

namespace qb {
namespace {

// The event's name is kept inside the entry as a parameter, so an entry is a plain list of pairs.
constexpr const char* kEventNameParam = "key";
constexpr const char* kPlayerParam = "UID";

// A parameter that the entry lacks is no contradiction.
bool AgreesWith(const LogParams& entry, const LogParams& logParams) {
  // Only the parameters asked for are compared, and extra ones in the entry are ignored. An entry
  // with level 3 agrees with a search for level 3 and place a, but not with one for level 4.
  return std::ranges::all_of(logParams, [&](const auto& param) {
    const std::string* noted = FindLogParam(entry, param.first);
    return !noted || *noted == param.second;
  });
}

}  // namespace

// Returns true only the first time a key is given, which tells the caller that the event is still
// to be sent.
bool UserData::SetSimpleLogData(const std::string& key) {
  if (IsListed(_userSimpleLogData, key)) return false;
  _userSimpleLogData.push_back(key);
  Store(SaveKeys::kSimpleLog);
  return true;
}

int UserData::AddLogCount(LogCountType key) {
  const int count = Increase(_userLogCount[key]);
  Store(SaveKeys::kLogCount);
  return count;
}

// Takes the parameters by value because the search may append the player's id to them.
std::optional<LogParams> UserData::GetOnceOnlyLog(const std::string& logKey,
                                                  LogParams logParams) const {
  const auto entry = FindOnceOnlyLog(logKey, logParams);
  if (entry == _userOnceOnlyLogData.end()) return std::nullopt;
  return *entry;
}

std::optional<LogParams> UserData::RemoveOnceOnlyLog(const std::string& logKey,
                                                     LogParams logParams) {
  const auto entry = FindOnceOnlyLog(logKey, logParams);
  if (entry == _userOnceOnlyLogData.end()) return std::nullopt;

  // Copied first, since erasing destroys the entry that the iterator points to.
  LogParams removed = *entry;
  _userOnceOnlyLogData.erase(entry);
  Store(SaveKeys::kOnceOnlyLog);
  return removed;
}

bool UserData::SetOnceOnlyLog(const std::string& logKey, LogParams logParams) {
  // The search comes before the name is added, and may leave the player's id in logParams, which
  // is then stored with the entry.
  if (FindOnceOnlyLog(logKey, logParams) != _userOnceOnlyLogData.end()) return false;

  logParams.emplace(logParams.begin(), kEventNameParam, logKey);
  _userOnceOnlyLogData.push_back(std::move(logParams));
  Store(SaveKeys::kOnceOnlyLog);
  return true;
}

// Finds the first entry with the same name and no contradicting parameter, or the end.
std::vector<LogParams>::const_iterator UserData::FindOnceOnlyLog(const std::string& logKey,
                                                                 LogParams& logParams) const {
  return std::ranges::find_if(_userOnceOnlyLogData, [&](const LogParams& entry) {
    const std::string* name = FindLogParam(entry, kEventNameParam);
    if (!name || *name != logKey) return false;
    // The id is fetched only once an entry of that name turns up, and the check keeps it from
    // being appended again for the next one.
    if (!FindLogParam(logParams, kPlayerParam)) {
      logParams.emplace_back(kPlayerParam, GetUserInstanceID());
    }
    return AgreesWith(entry, logParams);
  });
}

}  // namespace qb
