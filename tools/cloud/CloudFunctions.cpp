#include "tools/cloud/CloudFunctions.h"

#include <fmt/format.h>

#include "engine/base/Errors.h"
#include "tools/cloud/SaveDatabase.h"

namespace qb {
namespace {

constexpr size_t kMaxLabelSize = 256;

// An id, a date or a name.
bool IsLabel(const Json& value) {
  return value.IsString() && !value.Text().empty() && value.Text().size() <= kMaxLabelSize;
}

// "-" is what a game without an account calls its player.
bool IsUserId(const Json& value) { return IsLabel(value) && value.Text() != "-"; }

}  // namespace

std::string CloudFunctions::Call(std::string_view path, std::string_view body) {
  const Json request = Json::Parse(body).value_or(Json());
  try {
    if (path == "/SaveUserData") return SaveUserData(request).Dump();
    if (path == "/LoadUserData") return LoadUserData(request).Dump();
    if (path == "/GetTable") return GetTable(request).Dump();
  } catch (const FatalError& error) {
    fmt::print(stderr, "quillbox-cloud: {}\n", error.what());
  }
  return Refusal();
}

Json CloudFunctions::SaveUserData(const Json& request) {
  const Json& gamedata = request["gamedata"];
  if (!IsUserId(request["userid"]) || !IsLabel(request["date"]) || !gamedata.IsString() ||
      gamedata.Text().empty()) {
    return Answer(false);
  }
  _database.Put({request["userid"].Text(), request["date"].Text(), gamedata.Text()});
  return Answer(true);
}

// A player who has never saved gets a success without "items".
Json CloudFunctions::LoadUserData(const Json& request) {
  if (!IsUserId(request["userid"])) return Answer(false);
  Json answer = Answer(true);
  if (const std::optional<CloudRecord> save = _database.Find(request["userid"].Text())) {
    answer.Set("items",
               Json::Object(
                   {{"userid", save->userid}, {"date", save->date}, {"gamedata", save->gamedata}}));
  }
  return answer;
}

// This server has no newer tables than the game's own, and the game reads only the result.
Json CloudFunctions::GetTable(const Json& request) { return Answer(IsLabel(request["Tablename"])); }

}  // namespace qb
