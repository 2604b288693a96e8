#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace qb {

class JsonShape;
class SaveDatabase;

// The three functions behind the cloud save. Each takes a JSON object and answers with one whose
// "result" is 1, or 0 for a request that is not in order. docs/services.md has the wire format.
class CloudFunctions {
 public:
  // What a function takes, the shape of its request and the longest body that is worth reading,
  // and what answers it.
  struct Intake {
    const JsonShape& shape;
    std::size_t maxSize;
    Json (CloudFunctions::*answer)(const Json& request);
  };

  // That of a save; the other requests hold a label or two.
  static constexpr std::size_t kMaxRequestSize = 2 << 20;

  explicit CloudFunctions(SaveDatabase& database) : _database(database) {}

  // `path` is "/" and the function's name. Null for a path that names no function.
  static const Intake* IntakeOf(std::string_view path);
  // The body is let go once it is read, before the request waits its turn at the database.
  std::string Call(std::string_view path, std::string body);
  static std::string Refusal() { return Answer(false).Dump(); }

 private:
  static Json Answer(bool isSuccess) { return Json::Object({{"result", isSuccess ? 1 : 0}}); }

  Json SaveUserData(const Json& request);
  Json LoadUserData(const Json& request);
  Json GetTable(const Json& request);

  SaveDatabase& _database;
};

}  // namespace qb
