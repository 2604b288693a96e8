#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qb {

// A lasting map from texts to texts. Writes are seen at once and gather until the frame's end,
// where they reach the medium together or not at all. Every value is held in memory, so neither
// reading nor writing touches the medium; a subclass supplies that.
class KeyValueStore {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;
  // Keys with the texts that could not be read, oldest first.
  using DamagedValues = std::vector<std::pair<std::string, std::string>>;

  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;
  virtual ~KeyValueStore() = default;

  void Set(std::string_view key, std::string value);
  std::string Get(std::string_view key, std::string_view fallback = {}) const;
  // In alphabetical order.
  std::vector<std::string> Keys() const;
  void Delete(std::string_view key);
  // Empties the side table too.
  void DeleteAll();
  // Copies the key's text to a side table, where it outlasts whatever is stored under the key next.
  void KeepDamaged(std::string_view key);

  // Ends the frame by storing its writes. If the medium refuses them they are kept, and tried again
  // with those of later frames.
  void Commit();
  // Ends the frame by forgetting its writes.
  void Rollback();
  // Commits, and returns once everything would survive a power cut; false if the medium refused.
  bool Flush();

 protected:
  // Changes that belong together; deleting all comes first.
  struct Batch {
    bool deletesAll = false;
    // A key without a value is deleted.
    std::map<std::string, std::optional<std::string>, std::less<>> values;
    DamagedValues damaged;

    bool IsEmpty() const { return !deletesAll && values.empty() && damaged.empty(); }
  };

  KeyValueStore() = default;

  // Takes over what the medium held when it was opened.
  void Adopt(Values stored) { _committed = std::move(stored); }

  // Stores the whole batch, or nothing and answers false. A damaged value that the side table
  // already holds is not added again.
  virtual bool Write(const Batch& batch) = 0;
  // Makes what was written durable.
  virtual bool Sync() = 0;

 private:
  void CloseFrame();
  bool WriteBacklog();

  Values _committed;
  Batch _frame;
  // Committed, but not on the medium yet.
  Batch _backlog;
  int _framesUntilRetry = 0;
};

}  // namespace qb
