#include "tools/cloud/SaveDatabase.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <initializer_list>
#include <string_view>

#include "engine/base/Errors.h"

namespace qb {
namespace {

// One statement with its parameters bound, which must outlive it.
class Query {
 public:
  Query(sqlite3* database, const char* sql, std::initializer_list<std::string_view> parameters = {})
      : _database(database) {
    if (sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr) != SQLITE_OK) Fail();
    int position = 0;
    for (const std::string_view text : parameters) {
      sqlite3_bind_text64(_statement, ++position, text.data(), text.size(), SQLITE_STATIC,
                          SQLITE_UTF8);
    }
  }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  ~Query() { sqlite3_finalize(_statement); }

  // True when it has brought a row.
  bool Step() {
    const int result = sqlite3_step(_statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) Fail();
    return result == SQLITE_ROW;
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
  }

 private:
  [[noreturn]] void Fail() const { throw FatalError(sqlite3_errmsg(_database)); }

  sqlite3* _database;
  sqlite3_stmt* _statement = nullptr;
};

}  // namespace

SaveDatabase::SaveDatabase(const std::string& path) : _database(nullptr, sqlite3_close) {
  const mode_t mask = umask(S_IRWXG | S_IRWXO);
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(path.c_str(), &opened);
  umask(mask);
  _database.reset(opened);
  if (result != SQLITE_OK) throw FatalError(path + ": " + sqlite3_errstr(result));
  Query(opened,
        "CREATE TABLE IF NOT EXISTS saves"
        "(userid TEXT PRIMARY KEY, date TEXT NOT NULL, gamedata TEXT NOT NULL)")
      .Step();
}

void SaveDatabase::Put(const CloudRecord& record) {
  const std::lock_guard lock(_mutex);
  Query(_database.get(), "INSERT OR REPLACE INTO saves VALUES(?, ?, ?)",
        {record.userid, record.date, record.gamedata})
      .Step();
}

std::optional<CloudRecord> SaveDatabase::Find(const std::string& userid) {
  const std::lock_guard lock(_mutex);
  Query query(_database.get(), "SELECT date, gamedata FROM saves WHERE userid = ?", {userid});
  if (!query.Step()) return std::nullopt;
  return CloudRecord{userid, query.Text(0), query.Text(1)};
}

}  // namespace qb
