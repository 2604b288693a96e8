/*
 * Checks that SqliteStore keeps a saved game whole through kills, ruined files, a second copy of
 * the game and a full disk. Changes are gathered by Set and Delete and reach the file together at
 * Commit or Flush; the tests look at them both through the store and through a connection of their
 * own, which sees only what was committed. Log messages are collected along the way, since silence
 * or a single report is part of what is expected. A store has to be closed before the same folder
 * is opened again.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/base/Errors.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "platform/SqliteStore.h"
#include "tests/support/FullDisk.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SqliteStoreTest : public testing::Test, public Tracked {
 protected:
  SqliteStoreTest() {
    log.onMessage.Add(this, [this](LogType, std::string_view text) { said.emplace_back(text); });
  }
  ~SqliteStoreTest() override { std::filesystem::remove_all(folder); }

  // What another program sees: the first column of each row.
  std::vector<std::string> Query(const char* sql) const {
    std::vector<std::string> rows;
    // SQLite calls this for each row and goes on as long as it returns 0. The first column must
    // not be NULL, as it is made into a string directly.
    const auto addRow = [](void* list, int, char** columns, char**) {
      static_cast<std::vector<std::string>*>(list)->emplace_back(columns[0]);
      return 0;
    };
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, addRow, &rows, nullptr), SQLITE_OK);
    sqlite3_close(database);
    return rows;
  }
  std::vector<std::string> Stored() const {
    return Query("SELECT key || '=' || value FROM kv ORDER BY key");
  }

  // Pays for one thing a frame, for ever, and says on the pipe when the first frame is stored.
  [[noreturn]] void ShopUntilKilled(int pipe) const {
    SqliteStore store(folder);
    // Goes on from the stored number, so the count rises from one round to the next.
    const int first = std::stoi(store.Get("bought", "0")) + 1;
    for (int count = first;; ++count) {
      store.Set("bought", std::to_string(count));
      // Puts more than 9,000 bytes between the two values that belong together, which gives a kill
      // more chance to land between them.
      store.Set("filler", std::string(9000 + count % 7, 'x'));
      store.Set("paid", std::to_string(count));
      store.Commit();
      // Leaves by _exit, because this is a forked child and must not run the parent's cleanup.
      if (count == first && write(pipe, "!", 1) != 1) _exit(1);
    }
  }

  // The process id keeps test runs side by side out of each other's folders.
  const std::string folder = testing::TempDir() + "quillbox-store-" + std::to_string(getpid());
  const std::string file = folder + "/save.db";
  Log log;
  std::vector<std::string> said;
};

TEST_F(SqliteStoreTest, OnlyWholeFramesReachTheFile) {
  // The length is given because the text holds a zero byte, at which it would otherwise end. The
  // quote and the dashes would break a statement put together as plain text.
  const std::string awkward("'); --\0\xFF", 8);
  {
    SqliteStore store(folder);
    store.Set("money", "5");
    store.Set("table", "");
    EXPECT_THAT(Stored(), ElementsAre());
    store.Commit();
    EXPECT_THAT(Stored(), ElementsAre("money=5", "table="));

    store.Set(awkward, awkward);
    store.Delete("table");
    EXPECT_TRUE(store.Flush());
    // Never committed, so it has to be lost when the store closes, and the 5 is read back below.
    store.Set("money", "0");
  }
  const SqliteStore store(folder);
  EXPECT_EQ(store.Get("money"), "5");
  EXPECT_EQ(store.Get(awkward), awkward);
  EXPECT_EQ(store.Get("table", "gone"), "gone");
  EXPECT_THAT(said, ElementsAre());
}

TEST_F(SqliteStoreTest, KeepsDamagedValuesUntilEverythingIsDeleted) {
  SqliteStore store(folder);
  store.Set("goods", "{oops");
  store.KeepDamaged("goods");
  // The second call must not add a second row.
  store.KeepDamaged("goods");
  store.Set("goods", "{}");
  store.Commit();
  // The damaged text is kept as it was, although the value itself has been replaced since.
  EXPECT_THAT(Query("SELECT key || '=' || value FROM damaged"), ElementsAre("goods={oops"));

  store.DeleteAll();
  // Set after DeleteAll but within the same commit, so it has to survive.
  store.Set("new", "1");
  store.Commit();
  EXPECT_THAT(Query("SELECT key FROM damaged"), ElementsAre());
  EXPECT_THAT(Stored(), ElementsAre("new=1"));
}

TEST_F(SqliteStoreTest, AKillNeverSeparatesThePaymentFromTheThing) {
  int boughtBefore = 0;
  for (int round = 0; round < 15; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) ShopUntilKilled(ends[1]);

    // With the parent's copy of the writing end closed, the read below ends if the child dies
    // early; otherwise it would wait for ever.
    close(ends[1]);
    char started = 0;
    EXPECT_EQ(read(ends[0], &started, 1), 1);
    close(ends[0]);
    // The delay grows from 0 to 9.8 milliseconds, so the kills fall at different points of a
    // frame.
    usleep(round * 700);
    kill(game, SIGKILL);
    // The child has to be gone before the store is opened, since a second copy is refused.
    waitpid(game, nullptr, 0);

    const SqliteStore store(folder);
    EXPECT_EQ(store.Get("paid"), store.Get("bought"));
    const int bought = std::stoi(store.Get("bought", "0"));
    // The child reported one stored frame before it was killed, so every round has to end higher
    // than the last.
    EXPECT_GT(bought, std::exchange(boughtBefore, bought));
  }
  EXPECT_THAT(said, ElementsAre());
}

TEST_F(SqliteStoreTest, RefusesASecondCopy) {
  const SqliteStore first(folder);
  // The same folder spelled differently, so comparing the paths as text would not notice the
  // second copy.
  EXPECT_THAT([&] { SqliteStore second(folder + "/."); },
              testing::ThrowsMessage<FatalError>(HasSubstr("already running")));
}

TEST_F(SqliteStoreTest, MovesEachUnreadableDatabaseAsideUntouched) {
  {
    SqliteStore store(folder);
    // Long enough to spread the database over many pages, so that the damage below hits content as
    // well as structure.
    store.Set("long", std::string(40000, 'x'));
    store.Flush();
  }
  const std::string whole = ReadFile(file).value();
  // One file is no database, one ends halfway, and one keeps its first 4,096 bytes but has the
  // next 4,096 overwritten.
  const std::string ruins[] = {"not a database, whatever its name may say",
                               whole.substr(0, whole.size() / 2),
                               std::string(whole).replace(4096, 4096, 4096, '\x55')};
  for (const std::string& ruin : ruins) {
    WriteFile(file, ruin);
    SqliteStore store(folder);
    EXPECT_THAT(store.Keys(), ElementsAre());
    store.Set("fresh", "1");
    EXPECT_TRUE(store.Flush());
  }

  ASSERT_EQ(said.size(), std::size(ruins));
  for (std::size_t i = 0; i < said.size(); ++i) {
    // The names count up from 1, so a later ruin does not replace an earlier one.
    const std::string aside = file + ".unreadable-" + std::to_string(i + 1);
    EXPECT_TRUE(ReadFile(aside) == ruins[i]) << aside;
    EXPECT_THAT(said[i], HasSubstr(aside));
  }
}

TEST_F(SqliteStoreTest, ReportsAFullDiskOnceAndSavesWhenThereIsRoom) {
  SqliteStore store(folder);
  store.Set("money", "5");
  store.Commit();
  const auto playTwoSeconds = [&] {
    // At 60 frames a second, 120 commits are two seconds of play.
    for (int frame = 0; frame < 120; ++frame) store.Commit();
  };
  {
    // The limit is the present size of the write-ahead log, which leaves it no room to grow.
    const FullDisk fullDisk(std::filesystem::file_size(file + "-wal"));
    store.Set("money", "0");
    store.Set("table", "1");
    playTwoSeconds();
    EXPECT_FALSE(store.Flush());
  }
  // One message for all 120 commits and the flush, not one for each failure.
  EXPECT_THAT(said, ElementsAre(HasSubstr("cannot save")));
  EXPECT_THAT(Stored(), ElementsAre("money=5"));
  // The game plays on with the new value although the file still has the old one.
  EXPECT_EQ(store.Get("money"), "0");

  // Nothing is set again here: the changes that failed must still be waiting and go out together.
  playTwoSeconds();
  EXPECT_THAT(Stored(), ElementsAre("money=0", "table=1"));
}

TEST_F(SqliteStoreTest, AFullDiskAtLaunchCostsNoSavedGame) {
  {
    SqliteStore store(folder);
    store.Set("money", "5");
    store.Flush();
  }
  {
    const FullDisk fullDisk(0);
    // Failing to open for lack of room must not be taken for an unreadable database, or the saved
    // game would be moved aside and a new one begun.
    EXPECT_THROW(SqliteStore{folder}, FatalError);
  }
  EXPECT_EQ(SqliteStore(folder).Get("money"), "5");
}

}  // namespace
}  // namespace qb
