#pragma once

#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace qb {

class SaveDatabase;

// The three functions behind the cloud save. Each takes a JSON object and answers with one whose
// "result" is 1, or 0 for a request that is not in order. docs/services.md has the wire format.
class CloudFunctions {
 public:
  explicit CloudFunctions(SaveDatabase& database) : _database(database) {}

  // `path` is "/" and the function's name.
  std::string Call(std::string_view path, std::string_view body);
  static std::string Refusal() { return Answer(false).Dump(); }

 private:
  static Json Answer(bool isSuccess) { return Json::Object({{"result", isSuccess ? 1 : 0}}); }

  Json SaveUserData(const Json& request);
  Json LoadUserData(const Json& request);
  static Json GetTable(const Json& request);

  SaveDatabase& _database;
};

}  // namespace qb
