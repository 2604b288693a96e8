#include "tools/cloud/CloudFunctions.h"

#include <fmt/format.h>

#include <utility>

#include "engine/base/Errors.h"
#include "engine/json/JsonShape.h"
#include "tools/cloud/SaveDatabase.h"

namespace qb {
namespace {

constexpr size_t kMaxLabelSize = 256;
// A label may come escaped, at six bytes a character.
constexpr size_t kMaxSmallRequestSize = 4 << 10;

// An id, a date or a name.
bool IsLabel(const Json& value) {
  return value.IsString() && !value.Text().empty() && value.Text().size() <= kMaxLabelSize;
}

// "-" is what a game without an account calls its player.
bool IsUserId(const Json& value) { return IsLabel(value) && value.Text() != "-"; }

}  // namespace

const CloudFunctions::Intake* CloudFunctions::IntakeOf(std::string_view path) {
  using Kind = Json::Kind;
  static const JsonShape save(
      {{"userid", Kind::String}, {"date", Kind::String}, {"gamedata", Kind::String}});
  static const JsonShape load({{"userid", Kind::String}});
  static const JsonShape table({{"Tablename", Kind::String}});
  static const std::pair<std::string_view, Intake> intakes[] = {
      {"/SaveUserData", {save, kMaxRequestSize, &CloudFunctions::SaveUserData}},
      {"/LoadUserData", {load, kMaxSmallRequestSize, &CloudFunctions::LoadUserData}},
      {"/GetTable", {table, kMaxSmallRequestSize, &CloudFunctions::GetTable}},
  };
  for (const auto& [name, intake] : intakes) {
    if (name == path) return &intake;
  }
  return nullptr;
}

// The request is read by its function's shape, so that one of another shape costs no memory.
std::string CloudFunctions::Call(std::string_view path, std::string body) {
  const Intake* intake = IntakeOf(path);
  const std::optional<Json> request =
      intake && body.size() <= intake->maxSize ? intake->shape.Read(body) : std::nullopt;
  std::string().swap(body);
  if (!request) return Refusal();
  try {
    return (this->*intake->answer)(*request).Dump();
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
  _database.Put(request["userid"].Text(), request["date"].Text(), gamedata.Text());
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
