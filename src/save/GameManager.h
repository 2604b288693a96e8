#pragma once

#include <string>
#include <string_view>

#include "engine/base/Singleton.h"

namespace qb {

class KeyValueStore;

// The saved state's one way to the store. UserData owns it.
class GameManager : public Singleton<GameManager> {
 public:
  explicit GameManager(KeyValueStore& store) : _store(store) {}

  static void SavePlayerPrefs(std::string_view saveKey, std::string data);
  // Empty when the key is absent.
  static std::string LoadPlayerPrefs(std::string_view saveKey);
  // Deletes every key, and ignores all saving from then on: whatever the game still does on its
  // way out, the next start is that of a fresh installation.
  static void DeleteAllPlayerPrefs();
  // Moves a text that cannot be read to the store's side table, and says so.
  static void SetAside(std::string_view saveKey, std::string_view cause);

  static KeyValueStore& Store() { return Instance()->_store; }

 private:
  KeyValueStore& _store;
  bool _isDeleted = false;
};

}  // namespace qb
