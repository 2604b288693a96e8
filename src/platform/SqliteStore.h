#pragma once

#include <memory>
#include <string>

#include "engine/store/KeyValueStore.h"

namespace qb {

// The store on this desktop: save.db in the data folder, one transaction for each frame that wrote
// something. A database that cannot be read is moved aside and the game starts fresh. What has not
// been committed when the store is destroyed is lost.
class SqliteStore final : public KeyValueStore {
 public:
  // Makes the folder if need be and claims it. Throws FatalError when another copy of the game has
  // claimed it, or when no database can be opened there.
  explicit SqliteStore(const std::string& dataDir);
  ~SqliteStore() override;

 private:
  class FolderLock;
  class Database;

  void Open();
  bool Write(const Batch& batch) override;
  bool Sync() override;

  std::string _path;
  std::unique_ptr<FolderLock> _lock;
  std::unique_ptr<Database> _database;
  // Keeps a full disk to one report, however often the write is tried.
  bool _isFailing = false;
};

}  // namespace qb
