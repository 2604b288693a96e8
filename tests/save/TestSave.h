#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/CoreHooks.h"
#include "core/TimeHelper.h"
#include "save/SaveHooks.h"
#include "save/SavedTableHooks.h"
#include "save/UserData.h"
#include "tests/support/TestEngine.h"
#include "tests/tables/TestTables.h"

namespace qb {

// Writes down what the saved state asks of the game.
struct RecordingSaveHooks : SaveHooks {
  void ShowToastMessage(const std::string& text) override { calls.push_back("toast " + text); }
  void EmployNPC(int npcIndex, bool isLoad) override {
    calls.push_back((isLoad ? "rehire " : "hire ") + std::to_string(npcIndex));
  }
  void ClearTutorial(E_TutorialType type) override {
    calls.push_back("clear " + std::string(EnumName(type)));
  }
  void ShowNextFacility() override { calls.emplace_back("show next facility"); }
  void SimpleLog(const std::string& name, const std::string& token) override {
    calls.push_back(name + " " + token);
  }
  void SetLowSpec(bool isOn) override { isLowSpec = isOn; }

  std::vector<std::string> calls;
  bool isLowSpec = false;
};

// The saved state of a fresh installation on a test engine, with tables that start empty.
class TestSave : public TestEngine, public Tracked {
 public:
  TestSave() {
    TimeHelper::Init();
    Restart();
  }

  // Forgets all that is in memory, and loads from the store.
  void Restart() {
    user.emplace(store);
    user->LoadAllUserData();
  }

  // The same, with nothing in the store but this.
  void RestartFrom(const KeyValueStore::Values& stored) {
    store.DeleteAll();
    for (const auto& [key, text] : stored) store.Set(key, text);
    Restart();
  }

  KeyValueStore::Values Stored() const {
    KeyValueStore::Values values;
    for (const std::string& key : store.Keys()) values[key] = store.Get(key);
    return values;
  }

  CoreHooks coreHooks;
  TimeHelper timeHelper;
  RecordingSaveHooks hooks;
  SavedTableHooks tableHooks;
  TableManager tables{tableHooks, BuiltTableSources()};
  std::optional<UserData> user;
};

}  // namespace qb
