/*
 * Records only the damaged texts, each pair once; the base class already holds the values.
 */
#include "engine/store/MemoryStore.h"

#include <algorithm>

namespace qb {

bool MemoryStore::Write(const Batch& batch) {
  if (batch.deletesAll) _damaged.clear();
  for (const auto& entry : batch.damaged) {
    if (std::ranges::find(_damaged, entry) == _damaged.end()) _damaged.push_back(entry);
  }
  return true;
}

}  // namespace qb
