#include "tools/cloud/SaveDatabase.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <array>
#include <initializer_list>
#include <string_view>

#include "engine/base/Errors.h"

namespace qb {
namespace {

// Version 1 keys each save by the digest of its user id. Version 0, the first, kept the ids.
constexpr int kSchemaVersion = 1;
constexpr const char* kCreateSaves =
    "CREATE TABLE saves(userdigest TEXT PRIMARY KEY, date TEXT NOT NULL, gamedata TEXT NOT NULL)";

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
  int Number(int column) const { return sqlite3_column_int(_statement, column); }

 private:
  [[noreturn]] void Fail() const { throw FatalError(sqlite3_errmsg(_database)); }

  sqlite3* _database;
  sqlite3_stmt* _statement = nullptr;
};

void Execute(sqlite3* database, const std::string& sql) { Query(database, sql.c_str()).Step(); }

// Undone unless it is committed.
class Transaction {
 public:
  explicit Transaction(sqlite3* database) : _database(database) {
    Execute(database, "BEGIN IMMEDIATE");
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction() {
    if (!_isCommitted) sqlite3_exec(_database, "ROLLBACK", nullptr, nullptr, nullptr);
  }

  void Commit() {
    Execute(_database, "COMMIT");
    _isCommitted = true;
  }

 private:
  sqlite3* _database;
  bool _isCommitted = false;
};

// The key of a player's save: the SHA-256 digest of the id, in lowercase hexadecimal. A file that
// leaks then opens no save, since a request must bring the id itself.
std::string Digest(std::string_view userid) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(userid.data(), userid.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
    throw FatalError("cannot compute a SHA-256 digest");
  }
  return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + size, ""));
}

int SchemaVersion(sqlite3* database) {
  Query query(database, "PRAGMA user_version");
  query.Step();
  return query.Number(0);
}

bool HasSaves(sqlite3* database) {
  return Query(database, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'saves'")
      .Step();
}

// The saves of the first schema, under the digests of their ids.
void CopyClearSaves(sqlite3* database) {
  Query saves(database, "SELECT userid, date, gamedata FROM clear_saves");
  while (saves.Step()) {
    Query(database, "INSERT INTO saves VALUES(?, ?, ?)",
          {Digest(saves.Text(0)), saves.Text(1), saves.Text(2)})
        .Step();
  }
}

// Brings the file to the current schema in one transaction, so that a failure leaves it as it was.
// True when it held the ids of the first schema.
bool Upgrade(sqlite3* database) {
  Transaction transaction(database);
  const int version = SchemaVersion(database);
  if (version == kSchemaVersion) return false;
  if (version > kSchemaVersion) {
    throw FatalError(fmt::format("the saves are in schema {}, newer than this server's", version));
  }

  const bool hasClearIds = HasSaves(database);
  if (hasClearIds) Execute(database, "ALTER TABLE saves RENAME TO clear_saves");
  Execute(database, kCreateSaves);
  if (hasClearIds) {
    CopyClearSaves(database);
    Execute(database, "DROP TABLE clear_saves");
  }
  Execute(database, fmt::format("PRAGMA user_version = {}", kSchemaVersion));
  transaction.Commit();
  return hasClearIds;
}

}  // namespace

SaveDatabase::SaveDatabase(const std::string& path) : _database(nullptr, sqlite3_close) {
  const mode_t mask = umask(S_IRWXG | S_IRWXO);
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(path.c_str(), &opened);
  umask(mask);
  _database.reset(opened);
  if (result != SQLITE_OK) throw FatalError(path + ": " + sqlite3_errstr(result));

  // What a replaced or dropped row held is overwritten, not left in the free pages.
  Execute(opened, "PRAGMA secure_delete = ON");
  // Pages that the first schema had freed may still hold ids: the file is rewritten with its live
  // pages alone.
  if (Upgrade(opened)) Execute(opened, "VACUUM");
}

void SaveDatabase::Put(std::string_view userid, std::string_view date, std::string_view gamedata) {
  const std::string digest = Digest(userid);
  const std::lock_guard lock(_mutex);
  Query(_database.get(), "INSERT OR REPLACE INTO saves VALUES(?, ?, ?)", {digest, date, gamedata})
      .Step();
}

std::optional<CloudRecord> SaveDatabase::Find(const std::string& userid) {
  const std::string digest = Digest(userid);
  const std::lock_guard lock(_mutex);
  Query query(_database.get(), "SELECT date, gamedata FROM saves WHERE userdigest = ?", {digest});
  if (!query.Step()) return std::nullopt;
  return CloudRecord{userid, query.Text(0), query.Text(1)};
}

}  // namespace qb
