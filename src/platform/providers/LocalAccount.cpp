/*
 * Keeps one account id and answers the provider calls from it. Authenticate runs on the main queue
 * and takes the id from the setting, else from the file, else makes one and stores it. The result
 * goes into _id, and being signed in means no more than that _id is not empty. Deleting removes
 * the file and leaves _id as it is until SignOut or the next Authenticate.
 */
#include "platform/providers/LocalAccount.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/MainQueue.h"
#include "engine/platform/Settings.h"

namespace qb {
namespace {

// From the system and not from Random, whose seed can be guessed. Empty on failure.
std::string NewAccountId() {
  std::array<std::uint8_t, 16> bytes{};
  if (getentropy(bytes.data(), bytes.size()) != 0) return {};
  // The format applies to each byte, and the zero padding fixes the length at 32 digits: the bytes
  // 10 and 255 give "0aff".
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

bool WritePrivateFile(const std::string& path, std::string_view text) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return false;
  // The mode passed to open counts only when the file is created, so fchmod narrows an existing
  // file before the text goes in. A short write counts as a failure.
  const bool isWritten = fchmod(file, S_IRUSR | S_IWUSR) == 0 &&
                         write(file, text.data(), text.size()) == std::ssize(text) &&
                         fsync(file) == 0;
  close(file);
  // FindOrCreateId takes whatever text it finds for an id, so half an id must not stay behind.
  if (!isWritten) unlink(path.c_str());
  return isWritten;
}

}  // namespace

void LocalAccount::Authenticate(std::function<void(bool)> onDone) {
  _queue.Post([this, onDone] {
    _id = FindOrCreateId();
    onDone(IsAuthenticated());
  });
}

void LocalAccount::SignIn(const std::string& serverAuthCode,
                          std::function<void(std::optional<std::string>)> onDone) {
  _queue.Post([serverAuthCode, onDone] { onDone(serverAuthCode); });
}

void LocalAccount::DeleteAccount(std::function<void(DeletionResult)> onDone) {
  _queue.Post([this, onDone] { onDone(Delete()); });
}

std::string LocalAccount::FindOrCreateId() const {
  if (std::string given = Settings::Instance()->Get("account.id"); !given.empty()) return given;
  const std::string stored = ReadFile(_path).value_or("");
  // A blank file counts as none. Trimming drops the newline that was written after the id.
  if (!Trim(stored).empty()) return std::string(Trim(stored));

  std::string id = NewAccountId();
  // The id is handed out only once it is stored, since an unstored one would be lost at the next
  // start.
  if (!id.empty() && WritePrivateFile(_path, id + '\n')) return id;
  Log::Warning("cannot create the account file " + _path);
  return {};
}

DeletionResult LocalAccount::Delete() const {
  const std::string outcome = Settings::Instance()->Get("account.deletion");
  if (outcome == "cancel") return DeletionResult::Cancelled;
  if (outcome == "fail") return DeletionResult::Failed;
  // A file that was already absent counts as deleted.
  const bool isGone = unlink(_path.c_str()) == 0 || errno == ENOENT;
  return isGone ? DeletionResult::Deleted : DeletionResult::Failed;
}

}  // namespace qb
