#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/SqliteStore.h"
#include "save/GameManager.h"
#include "tests/support/ShopFloor.h"

// What the tests of kills, chaos and damage share.

namespace qb {

inline KeyValueStore::Values ValuesOf(const KeyValueStore& store) {
  KeyValueStore::Values values;
  for (const std::string& key : store.Keys()) values.emplace(key, store.Get(key));
  return values;
}

// Everything in the running game's store, written or not.
inline KeyValueStore::Values Stored() { return ValuesOf(GameManager::Store()); }

// What the store in that data folder holds, read as another program would while the game is off.
inline KeyValueStore::Values StoredIn(const std::string& folder) {
  return ValuesOf(SqliteStore(folder));
}

// The same in every process.
inline std::string HashOf(const KeyValueStore::Values& values) {
  std::uint64_t hash = 14695981039346656037u;
  for (const auto& [key, value] : values) {
    for (const std::string* text : {&key, &value}) {
      for (const char letter : *text + '\0') {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 1099511628211u;
      }
    }
  }
  return fmt::format("{:016x}", hash);
}

// What the game writes to its error stream while one exists.
class Complaints {
 public:
  Complaints() { testing::internal::CaptureStderr(); }
  Complaints(const Complaints&) = delete;
  Complaints& operator=(const Complaints&) = delete;
  ~Complaints() {
    if (!_isTaken) testing::internal::GetCapturedStderr();
  }

  // Once only.
  std::string Take() {
    _isTaken = true;
    return testing::internal::GetCapturedStderr();
  }

 private:
  bool _isTaken = false;
};

}  // namespace qb
