/*
 * Posts JSON requests to the save server and turns each response into a Result_SaveLoadData. The
 * public senders build a request and hand it to Call, which checks sign-in, endpoint and network,
 * and PostJson then waits for the response or the deadline. A loaded save is not applied by
 * itself: the caller takes it from Items and passes it to Restore, which also brings
 * advertisements and daily state into line with it.
 */
#include "services/CloudSave.h"

#include <fmt/format.h>

#include <memory>

#include "core/Debug.h"
#include "core/TimeHelper.h"
#include "engine/json/Json.h"
#include "engine/json/JsonShape.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "save/UserData.h"
#include "services/AdRules.h"
#include "services/AdService.h"
#include "services/Services.h"
#include "services/providers/HttpClient.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

// Spelled as servers have always received it.
constexpr const char* kContentType = "aaplication/json";

// An account whose game services have signed out is signed in again, for the next request.
bool CheckSignIn() {
  SignInService& signIn = *SignInService::Instance();
  if (Debug::isDebugBuild) return true;
  if (signIn.IsAccountLogin() && !signIn.IsGameServicesLogin()) signIn.Login({});
  // Read straight after the login was started, so a login that takes time helps only a later
  // request.
  return signIn.IsAccountLogin() && signIn.IsGameServicesLogin();
}

// What the game reads of a response, which may be up to 8 MiB of anything.
std::optional<Json> ReadResponse(std::string_view response) {
  using Kind = Json::Kind;
  static const JsonShape shape(
      {{"result", Kind::Number},
       {"items",
        Kind::Object,
        {{"userid", Kind::String}, {"date", Kind::String}, {"gamedata", Kind::String}}}});
  return shape.Read(response);
}

bool ReportsSuccess(std::string_view response) {
  // An unreadable response becomes an empty value here; only a result of exactly 1 is a success.
  return ReadResponse(response).value_or(Json())["result"].AsNumber<int>() == 1;
}

void ApplyAdItems() {
  AdService* ads = AdService::Instance();
  const int stage = UserData::Instance()->currentStageIndex;
  // The restored save may hold other purchases and another stage than the one in play. This only
  // takes advertisements away; it starts neither a banner nor the interstitial loop.
  ads->isRemoveRewardAD = TableManager::Item().HasItem(stage, E_Item::AdTicket);
  if (AdRules::IsBannerRemoved()) ads->HideBanner();
  if (AdRules::AreInterstitialsRemoved()) ads->RemoveInterstitialAD();
}

}  // namespace

std::optional<CloudSave::SendSaveData> CloudSave::Result_SaveLoadData::Items() const {
  const Json response = ReadResponse(data).value_or(Json());
  const Json& items = response["items"];
  if (!items.IsObject()) return std::nullopt;
  return SendSaveData{items["userid"].Text(), items["date"].Text(), items["gamedata"].Text()};
}

CloudSave* CloudSave::Instance() {
  // The qualified name reaches the base class's lookup; a plain Instance() would call this
  // function again without end.
  if (CloudSave* existing = MonoSingleton::Instance()) return existing;
  return &Scene::Instance()->Root().AddChild("SaveDataManager").AddComponent<CloudSave>();
}

void CloudSave::Send_SaveData(const std::string& saveData, const Callback& cb) {
  if (saveData.empty()) return;
  const std::string date = FormatDate(TimeHelper::GetCurrentDateTime());
  const Json request = Json::Object(
      {{"userid", SignInService::Instance()->UserId()}, {"date", date}, {"gamedata", saveData}});
  Call("SaveUserData", request, [cb, date](Result_SaveLoadData answer) {
    // The caller gets the very date that was sent, and only once the server has accepted the save.
    if (answer.result == Result::Success) answer.dateTime = date;
    if (cb) cb(answer);
  });
}

void CloudSave::Send_LoadData(Callback cb) {
  Call("LoadUserData", Json::Object({{"userid", SignInService::Instance()->UserId()}}),
       std::move(cb));
}

void CloudSave::GetCloudTable(const std::string& tableName, const std::function<void(bool)>& cb) {
  Call("GetTable", Json::Object({{"Tablename", tableName}}),
       [cb](const Result_SaveLoadData& answer) {
         if (cb) cb(answer.result == Result::Success);
       });
}

void CloudSave::Call(std::string_view function, const Json& request, Callback cb) {
  std::string endpoint = Settings::Instance()->Get("cloud.endpoint");
  // One trailing slash is dropped, because the address is joined with a slash below.
  if (endpoint.ends_with('/')) endpoint.pop_back();
  // A caller that wants no answer is answered by nobody.
  if (!cb) cb = [](const Result_SaveLoadData&) {};
  // On this path the callback runs before Call returns, so a caller must be ready for its answer
  // while it is still sending. The sign-in check comes first and may start a login even when the
  // request then fails for another reason.
  if (!CheckSignIn() || endpoint.empty() || !Device::Instance()->HasNetwork()) return cb({});
  StartRoutine(PostJson(request.Dump(), fmt::format("{}/{}", endpoint, function), std::move(cb)));
}

Routine CloudSave::PostJson(std::string jsonSendData, std::string serverURL, Callback cb) {
  // Shared, since the response may come after this routine has given up on it.
  const auto response = std::make_shared<std::optional<std::string>>();
  Services::Instance()->providers.http.Post(
      {std::move(serverURL), kContentType, std::move(jsonSendData), kTimeoutSeconds},
      [response](const std::optional<std::string>& body) { *response = body.value_or(""); });

  // Measured here as well as passed to the client, so the caller gets an answer even if the client
  // does not report in time.
  const double deadline = Clock::Instance()->RealTime() + kTimeoutSeconds;
  co_await Until{[&] { return *response || Clock::Instance()->RealTime() >= deadline; }};

  const bool isSuccess = *response && ReportsSuccess(**response);
  cb(isSuccess ? Result_SaveLoadData{Result::Success, **response} : Result_SaveLoadData{});
}

bool CloudSave::Restore(const SendSaveData& save) {
  UserData& user = *UserData::Instance();
  if (!user.RestoreAllUserData(save.gamedata)) return false;
  ApplyAdItems();
  // A date that cannot be read only skips the day change; the restore still counts as done.
  if (const auto date = ParseDate(save.date); date && UserTimeData::IsDayChangedSince(*date)) {
    user.userShopData.SetDayChangeCallback();
    user.userTimeData.OnDayChanged();
  }
  return true;
}

std::string CloudSave::FormatDate(DateTime time) {
  // Minutes and seconds are worked out from the seconds since midnight. For 10:05:09 that is
  // 36309: divided by 60 it gives 605, whose remainder by 60 is 5, and 36309 % 60 is 9.
  const std::int64_t seconds = (time.Ticks() - time.Date().Ticks()) / kTicksPerSecond;
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.Month(), time.Day(), time.Year(),
                     time.Hour(), seconds / 60 % 60, seconds % 60);
}

std::optional<DateTime> CloudSave::ParseDate(std::string_view text) {
  // Must match the layout that FormatDate writes, or saved dates no longer read back.
  const std::optional<std::int64_t> ticks = ParseTicks(std::string(text), "%m/%d/%Y %H:%M:%S");
  return ticks ? std::optional(DateTime(*ticks)) : std::nullopt;
}

}  // namespace qb
