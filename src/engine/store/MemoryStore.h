#pragma once

#include "engine/store/KeyValueStore.h"

namespace qb {

// A store with no medium, for tests and tools. Hand the same one to a second game to restart.
class MemoryStore final : public KeyValueStore {
 public:
  explicit MemoryStore(Values stored = {}) { Adopt(std::move(stored)); }

  // The side table, as of the last commit.
  const DamagedValues& Damaged() const { return _damaged; }

 private:
  bool Write(const Batch& batch) override;
  bool Sync() override { return true; }

  DamagedValues _damaged;
};

}  // namespace qb
