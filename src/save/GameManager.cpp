/*
 * Passes saved texts between the game and the key-value store, and stops writing once everything
 * has been deleted.
 */
#include "save/GameManager.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"

namespace qb {

void GameManager::SavePlayerPrefs(std::string_view saveKey, std::string data) {
  if (!Instance()->_isDeleted) Store().Set(saveKey, std::move(data));
}

std::string GameManager::LoadPlayerPrefs(std::string_view saveKey) { return Store().Get(saveKey); }

void GameManager::DeleteAllPlayerPrefs() {
  Store().DeleteAll();
  // From here on SavePlayerPrefs drops its data, while loading still reads the store.
  Instance()->_isDeleted = true;
}

void GameManager::SetAside(std::string_view saveKey, std::string_view cause) {
  // The text must be kept before its key is deleted, or there would be nothing left to keep.
  Store().KeepDamaged(saveKey);
  Store().Delete(saveKey);
  Log::Error(fmt::format(
      "the saved \"{}\" is damaged ({}); it starts afresh, and its text is kept in the store",
      saveKey, cause));
}

}  // namespace qb
