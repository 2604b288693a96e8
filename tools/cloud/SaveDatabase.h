#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace qb {

struct CloudRecord {
  std::string userid;
  std::string date;
  std::string gamedata;
};

// The last save of every player, in one SQLite file that only its owner can read. A save is kept
// under the digest of its user id, never the id itself; a file of the first schema, which kept the
// ids, is converted when it is opened. Safe to use from several threads. Whatever SQLite refuses
// throws FatalError, whose message holds no user id.
class SaveDatabase {
 public:
  explicit SaveDatabase(const std::string& path);

  // Copies nothing: a save may be megabytes long, and many may wait here at once.
  void Put(std::string_view userid, std::string_view date, std::string_view gamedata);
  // The record carries the id that it was asked for.
  std::optional<CloudRecord> Find(const std::string& userid);

 private:
  std::mutex _mutex;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace qb
