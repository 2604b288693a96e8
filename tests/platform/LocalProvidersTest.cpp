#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "engine/platform/MainQueue.h"
#include "platform/providers/LocalAccount.h"
#include "platform/providers/LocalAnalytics.h"
#include "tools/support/ScratchFolder.h"

namespace qb {
namespace {

// The settings are never handed to LocalAccount, yet a value set on them here is expected to reach
// it.
class LocalProvidersTest : public testing::Test {
 protected:
  // Acts as one launch of the game on a machine whose data is in the given folder. The queue is
  // drained while the account still exists, so that a callback waiting there can run.
  std::string IdIn(const ScratchFolder& dataDir) {
    LocalAccount account(queue, dataDir.Path());
    account.Authenticate([](bool) {});
    queue.Drain();
    return account.ServerAuthCode();
  }

  ScratchFolder folder;
  Settings settings;
  MainQueue queue;
};

TEST_F(LocalProvidersTest, TheAccountIsARandomIdInAPrivateFile) {
  const std::string id = IdIn(folder);
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(IdIn(folder), id);
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(folder / "account").permissions(),
            perms::owner_read | perms::owner_write);

  const ScratchFolder otherMachine;
  EXPECT_NE(IdIn(otherMachine), id);
  settings.Set("account.id", id);
  // The other machine already has an account file of its own by now, so this shows that the
  // setting wins over the file.
  EXPECT_EQ(IdIn(otherMachine), id);
}

TEST_F(LocalProvidersTest, ACopiedAccountFileBringsItsAccountInPlaceOfTheOther) {
  const std::string id = IdIn(folder);
  const ScratchFolder otherMachine;
  EXPECT_NE(IdIn(otherMachine), id);
  // Asking for the id has already created a file there, and without this option copy_file would
  // fail on it.
  std::filesystem::copy_file(folder / "account", otherMachine / "account",
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(IdIn(otherMachine), id);
}

TEST_F(LocalProvidersTest, TheEventFileKeepsItsNewestWholeLinesUnderTheCap) {
  LocalAnalytics analytics(queue, folder.Path());
  for (int number = 1; number <= 300; ++number) {
    analytics.LogEvent("e", {{"number", double(number)}, {"filler", std::string(10'000, 'x')}});
    ASSERT_LE(std::filesystem::file_size(folder / "events.jsonl"), LocalAnalytics::kMaxFileSize);
  }

  const std::string file = *ReadFile(folder / "events.jsonl");
  const std::vector<std::string_view> lines = Split(Trim(file), '\n');
  EXPECT_GT(lines.size(), 50u);
  // If 100 lines are left, counting starts at 200, so the first must be 201 and the last 300. A
  // gap, a missing newest line or a line cut in half fails.
  size_t number = 300 - lines.size();
  for (const std::string_view line : lines) {
    EXPECT_EQ(Json::Parse(line).value()["params"]["number"].AsNumber<double>(), ++number);
  }
}

}  // namespace
}  // namespace qb
