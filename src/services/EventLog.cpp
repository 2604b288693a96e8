/*
 * Sends game events to analytics and some of them to attribution as well, as long as _isInit is
 * set. Game events are given the player's id and stage before they go out through
 * AnalyticsService. Purchases also carry a revenue, which is read from the price text shown to the
 * player.
 */
#include "services/EventLog.h"

#include "core/Debug.h"
#include "engine/base/Strings.h"
#include "save/UserData.h"
#include "services/providers/AnalyticsProvider.h"

namespace qb {
namespace {

constexpr std::string_view kPurchaseToken = "q2vrhk";
constexpr std::string_view kDigits = "0123456789";

std::string AttributionToken(const std::string& name, std::string_view builtIn) {
  return Settings::Instance()->Get("attribution.token." + name, builtIn);
}

// Where the decimals of a number such as "1.234,56" begin. Its last point or comma only groups
// thousands when three digits follow it, unless the other mark or a lone zero stands before it.
size_t FindDecimalMark(std::string_view number) {
  const size_t last = number.find_last_of(".,");
  if (last == std::string_view::npos) return last;
  const std::string_view before = number.substr(0, last);
  const bool followsOtherMark = before.find(number[last] == '.' ? ',' : '.') != before.npos;
  // In "1,234" three digits follow and only "1" stands before, so the comma groups. In "0.999" the
  // lone zero, and in "1.234,567" the earlier point, make the last mark a decimal one.
  const bool isGrouping = number.size() - last - 1 == 3 && !followsOtherMark && before != "0";
  return isGrouping ? std::string_view::npos : last;
}

}  // namespace

void EventLog::Init() { Instance()->_isInit = true; }

void EventLog::CheckSkipID(std::string_view uid) {
  const std::string tester = Settings::Instance()->Get("analytics.testerId");
  // Has to run after Init, which would switch logging on again.
  if (Debug::isDebugBuild || (!tester.empty() && uid == tester)) Instance()->_isInit = false;
}

void EventLog::SimpleLog(const std::string& name, std::string_view token) {
  // While logging is off the name is not recorded in the save either.
  if (!Instance()->_isInit || !UserData::Instance()->SetSimpleLogData(name)) return;
  AnalyticsService::LogEvent(name);
  Instance()->_provider.TrackAttribution(AttributionToken(name, token), std::nullopt);
}

void EventLog::LogGameEvent(const std::string& name, const EventParameters& parameters,
                            bool isOnceOnly) {
  UserData& user = *UserData::Instance();
  // Stage 0 sends no game events.
  if (!Instance()->_isInit || user.currentStageIndex == 0) return;

  const std::string uid = UserData::GetUserInstanceID();
  EventParameters all{{"UID", uid.empty() ? "null" : uid},
                      {"stage", std::to_string(user.currentStageIndex)}};
  all.insert(all.end(), parameters.begin(), parameters.end());
  if (!isOnceOnly || user.SetOnceOnlyLog(name, all)) AnalyticsService::LogEvent(name, all);
}

void EventLog::LogEvent_InAppEvent(const std::string& currency, const std::string& id,
                                   std::string_view price) {
  if (!Instance()->_isInit) return;
  // Counted before sending, so a_count includes this purchase.
  const int count = UserData::Instance()->AddLogCount(LogCountType::InAppPurchase);
  LogGameEvent("m_purchase_inapp", {{"idx", id}});
  AnalyticsService::LogEvent("in_app_purchase",
                             {{"type", "shop"}, {"idx", id}, {"a_count", std::to_string(count)}});
  Instance()->_provider.TrackAttribution(AttributionToken("purchase", kPurchaseToken),
                                         Revenue{ParseInAppPrice(price), currency});
}

double EventLog::ParseInAppPrice(std::string_view priceString) {
  const size_t first = priceString.find_first_of(kDigits);
  if (first == std::string_view::npos) return 0;
  // Cuts from the first digit to the last, which drops a currency sign on either side but keeps
  // the marks between.
  const std::string_view number =
      priceString.substr(first, priceString.find_last_of(kDigits) - first + 1);

  const size_t decimalMark = FindDecimalMark(number);
  std::string plain;
  for (size_t i = 0; i < number.size(); ++i) {
    // For "1.234,56" the mark is at 5, so the point is dropped, the comma becomes a point and the
    // text reads "1234.56". Without a decimal mark the position is npos, which no index reaches.
    if (i == decimalMark) plain += '.';
    if (kDigits.find(number[i]) != std::string_view::npos) plain += number[i];
  }
  return ParseNumber<double>(plain).value_or(0);
}

std::string EventLog::ReasonName(ADRewardLogType reason) { return ToLower(EnumName(reason)); }

}  // namespace qb
