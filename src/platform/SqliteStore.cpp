/*
 * Keeps the key-value data in one SQLite file, guarded by a lock on its folder. The constructor
 * takes the lock, opens and checks the database, and hands its rows to Adopt. From then on Write
 * puts each batch into one transaction, and Sync moves the journal into the database file.
 * Database throws each SQLite failure as a SqliteError. The constructor answers it by moving a bad
 * file aside or giving up, while Write and Sync log it and return false.
 */
#include "platform/SqliteStore.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <initializer_list>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace qb {
namespace {

struct SqliteError : std::runtime_error {
  SqliteError(int extendedCode, const std::string& message)
      : std::runtime_error(message), code(extendedCode) {}

  // Whether the file itself is at fault. A full disk or another program's lock will pass, and is
  // no reason to give up a saved game.
  bool IsUnreadable() const {
    // An extended code carries its primary code in the low byte. SQLITE_IOERR_READ is compared
    // whole, because other members of the I/O error family, such as a failed write, do not condemn
    // the file.
    const int family = code & 0xFF;
    return family == SQLITE_CORRUPT || family == SQLITE_NOTADB || family == SQLITE_ERROR ||
           code == SQLITE_IOERR_READ;
  }

  int code;
};

// Renames a database, with its journals, to a name that nothing has yet, and returns that name.
std::string MoveDatabaseAside(const std::string& path) {
  std::error_code error;
  std::string aside;
  int number = 0;
  // Counts up from 1 until the name is free, so files set aside earlier are kept.
  do {
    aside = fmt::format("{}.unreadable-{}", path, ++number);
  } while (std::filesystem::exists(aside, error));

  // The journals must move along with the database: a -wal file left behind would sit beside the
  // fresh database of the same name. Those that do not exist are skipped.
  for (const char* ending : {"", "-wal", "-shm", "-journal"}) {
    std::filesystem::rename(path + ending, aside + ending, error);
    if (error && error != std::errc::no_such_file_or_directory) {
      throw FatalError(
          fmt::format("cannot move the unreadable {} aside: {}", path, error.message()));
    }
  }
  return aside;
}

}  // namespace

// Held for as long as the store is open. The system lets go of it when the process dies.
class SqliteStore::FolderLock {
 public:
  explicit FolderLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // LOCK_NB makes a taken lock fail at once instead of waiting for the other copy to quit.
    if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;

    // An error from creating the folder is the root cause and is kept. Otherwise errno is read
    // here, before close can change it.
    if (!error) error.assign(errno, std::generic_category());
    if (_descriptor >= 0) close(_descriptor);
    if (error == std::errc::operation_would_block) {
      throw FatalError(fmt::format("another copy of the game is already running on {}", folder));
    }
    throw FatalError(fmt::format("cannot use the data folder {}: {}", folder, error.message()));
  }
  // A copy would close the same descriptor a second time.
  FolderLock(const FolderLock&) = delete;
  ~FolderLock() { close(_descriptor); }

 private:
  int _descriptor;
};

// One connection and the statements prepared on it. Every failure is thrown as a SqliteError.
class SqliteStore::Database {
 public:
  explicit Database(const std::string& path) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. Taking it over first lets
    // Fail read its message and still gets it closed.
    _connection.reset(connection);
    if (result != SQLITE_OK) Fail();
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
  }

  // Runs one statement and returns its rows, each as its first two columns.
  Values Run(std::string_view sql, std::initializer_list<std::string_view> parameters = {}) {
    // The deleter only resets the statement, since _statements owns it. The reset happens on a
    // throw too, so the statement is ready for its next use.
    const Statement statement(Prepare(sql), sqlite3_reset);
    int position = 0;
    for (const std::string_view text : parameters) {
      // SQLITE_STATIC makes no copy of the text. The caller's strings outlive the call, and each
      // later run binds its own again.
      sqlite3_bind_text64(statement.get(), ++position, text.data(), text.size(), SQLITE_STATIC,
                          SQLITE_UTF8);
    }

    Values rows;
    int result;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
      // Rows are keyed by their first column, and a repeated key keeps its first row.
      rows.emplace(Column(statement.get(), 0), Column(statement.get(), 1));
    }
    if (result != SQLITE_DONE) Fail();
    return rows;
  }

  // Bypasses Run so that a failure here is not thrown: after a failed BEGIN there is no
  // transaction to roll back.
  void AbandonTransaction() {
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }

  // Closing normally folds the journal into the database file.
  void SetLeavesFilesOnClose(bool leavesFiles) {
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, leavesFiles, nullptr);
  }

 private:
  // How long a statement waits for another program's lock before it fails as busy.
  static constexpr int kBusyMilliseconds = 100;
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  // Takes the length from SQLite, so text with a zero byte inside stays whole. NULL and empty text
  // both come out as an empty string.
  static std::string Column(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
  }

  // Compiles each SQL text once and keeps it until the database closes. Values should therefore go
  // in as parameters: building them into the text would add a statement for each value.
  sqlite3_stmt* Prepare(std::string_view sql) {
    if (const auto held = _statements.find(sql); held != _statements.end()) {
      return held->second.get();
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement,
                       nullptr);
    if (!statement) Fail();
    _statements.emplace(sql, Statement(statement, sqlite3_finalize));
    return statement;
  }

  [[noreturn]] void Fail() const {
    throw SqliteError(sqlite3_extended_errcode(_connection.get()),
                      sqlite3_errmsg(_connection.get()));
  }

  // Declared before the statements so that it is destroyed after them: sqlite3_close refuses to
  // close a connection that still has unfinalized statements.
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection{nullptr, sqlite3_close};
  std::map<std::string, Statement, std::less<>> _statements;
};

// Makes at most two attempts. An unreadable file is moved aside and a new one opened; a failure on
// the new one, or one that may pass, such as a full disk, ends in a FatalError.
SqliteStore::SqliteStore(const std::string& dataDir)
    : _path(dataDir + "/save.db"), _lock(std::make_unique<FolderLock>(dataDir)) {
  for (bool isFresh = false;; isFresh = true) {
    try {
      Open();
      return;
    } catch (const SqliteError& error) {
      // The connection has to be closed before its files are renamed.
      _database.reset();
      if (isFresh || !error.IsUnreadable()) {
        throw FatalError(fmt::format("cannot open {}: {}", _path, error.what()));
      }
      Log::Error(fmt::format("{} cannot be read ({}); it is kept as {} and the game starts fresh",
                             _path, error.what(), MoveDatabaseAside(_path)));
    }
  }
}

SqliteStore::~SqliteStore() = default;

void SqliteStore::Open() {
  _database = std::make_unique<Database>(_path);
  // Until the rows have been read, a failure must leave the journal as it was found, so that it
  // can be moved aside with the database.
  _database->SetLeavesFilesOnClose(true);
  // A sound database answers with the single row "ok"; the argument 1 stops the check at the first
  // problem. Throwing SQLITE_CORRUPT makes IsUnreadable true, which sends the file aside.
  if (!_database->Run("PRAGMA quick_check(1)").contains("ok")) {
    throw SqliteError(SQLITE_CORRUPT, "it fails its integrity check");
  }
  _database->Run("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  Adopt(_database->Run("SELECT key, value FROM kv"));
  _database->SetLeavesFilesOnClose(false);

  // A commit is then one append to the journal, which waits for no disk and survives a kill.
  _database->Run("PRAGMA journal_mode = WAL");
  _database->Run("PRAGMA synchronous = NORMAL");
  _database->Run(
      "CREATE TABLE IF NOT EXISTS damaged(key TEXT NOT NULL, value TEXT NOT NULL, "
      "UNIQUE(key, value))");
}

// Applies the whole batch or none of it: a failure at any step, COMMIT included, ends in a
// rollback and false.
bool SqliteStore::Write(const Batch& batch) {
  try {
    _database->Run("BEGIN");
    // Comes first, so that what the same batch writes survives the deletion.
    if (batch.deletesAll) {
      _database->Run("DELETE FROM kv");
      _database->Run("DELETE FROM damaged");
    }
    for (const auto& [key, value] : batch.damaged) {
      // The same pair is stored once, but a key can have several rows with different values.
      _database->Run("INSERT OR IGNORE INTO damaged VALUES(?, ?)", {key, value});
    }
    for (const auto& [key, value] : batch.values) {
      if (value) {
        _database->Run(
            "INSERT INTO kv VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
            {key, *value});
      } else {
        _database->Run("DELETE FROM kv WHERE key = ?", {key});
      }
    }
    _database->Run("COMMIT");
  } catch (const SqliteError& error) {
    _database->AbandonTransaction();
    // Only the first of several failures in a row is logged, and the next success logs the
    // recovery: five failed tries and a good one make one error and one warning.
    if (!std::exchange(_isFailing, true)) {
      Log::Error(fmt::format("cannot save to {}: {}; will keep trying", _path, error.what()));
    }
    return false;
  }
  if (std::exchange(_isFailing, false)) Log::Warning(fmt::format("saved to {} again", _path));
  return true;
}

// With synchronous at NORMAL a commit in WAL mode does not wait for the disk, but this checkpoint
// does. It returns false if it could not finish.
bool SqliteStore::Sync() {
  try {
    // The first column says whether another program's reading held the checkpoint up.
    return _database->Run("PRAGMA wal_checkpoint(FULL)").contains("0");
  } catch (const SqliteError& error) {
    // While writes are failing, Write has already reported the trouble.
    if (!_isFailing) Log::Error(fmt::format("cannot flush {}: {}", _path, error.what()));
    return false;
  }
}

}  // namespace qb
