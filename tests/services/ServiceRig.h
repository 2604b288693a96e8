/*
 * Builds a game with services but no scene, for tests that talk to the services directly.
 * Constructing a ServiceRig fills a few tables, loads the player and takes the services through
 * start-up and sign-in. Tests then call the services, move time on with Step and read the results
 * from the fake hooks or from Events. ServiceTest owns the data folder and can restart the rig on
 * it.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/CoreHooks.h"
#include "core/Debug.h"
#include "core/TimeHelper.h"
#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Options.h"
#include "save/SaveHooks.h"
#include "save/SavedTableHooks.h"
#include "save/UserData.h"
#include "services/AdService.h"
#include "services/ServiceHooks.h"
#include "services/Services.h"
#include "tables/TableManager.h"
#include "tests/support/TestEngine.h"
#include "tools/support/ScratchFolder.h"

namespace qb {

// Turns what the services ask of the screen into plain fields. Loading is a flag and not a count,
// so one kill clears it however often it was shown.
struct FakeServiceHooks : ServiceHooks {
  void ShowSmallLoadingPopup() override { isLoading = true; }
  void KillSmallLoadingPopup() override { isLoading = false; }
  bool IsPopup() const override { return isPopup; }
  void ShowNextFacilityGuide() override { ++guides; }
  void KillApplication() override { isKilled = true; }

  bool isLoading = false;
  bool isPopup = false;
  int guides = 0;
  bool isKilled = false;
};

// The services on their real local providers and a real saved state, with no scene around them,
// as they stand when start-up is over. A fresh player is in the tutorial, on stage 1.
struct ServiceRig : Tracked {
  static constexpr int kStageRemovalItem = 13002;

  ServiceRig(const ScratchFolder& dataDir, std::vector<std::string> settings)
      : eventsFile(dataDir / "events.jsonl"),
        platform({dataDir.Path(), "assets", "", std::move(settings)}, kTestTicks,
                 SystemLanguage::English) {
    for (const int stage : {1, 2}) TableManager::Stage_Base().Add({.Index = stage});
    TableManager::Tutorial().Add({.Index = 28, .Type = E_TutorialType::Guide_UpgradePlayer});
    TableManager::Item().Add({.Index = kStageRemovalItem, .Type = E_Item::RemoveAd, .Value = 2});
    TimeHelper::Init();
    user.LoadAllUserData();
    // Index 0 means that the folder holds no progress yet; after a restart a player keeps the
    // saved stage.
    if (user.currentStageIndex == 0) user.ChangeConceptIndex(1);

    AdService::InitAds();
    AnalyticsService::Init();
    LocalPush::Init();
    // Frames pass here and again after the sign-in, so that answers which come in a later frame
    // are there before the test begins.
    Step(2);
    SignInService::Instance()->InitSignIn();
    Step(2);
  }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) platform.Step(engine);
  }
  // The cast drops any part of a frame, so less than one frame's time steps nothing.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * kFramesPerSecond)); }
  static void Set(const std::string& key, const std::string& value) {
    Settings::Instance()->Set(key, value);
  }

  // The parameters of every event of that name so far, as JSON, with the player's id as "me".
  std::vector<std::string> Events(std::string_view name) const {
    std::vector<std::string> found;
    // Read afresh on each call; before the first event there may be no file, which counts as no
    // events.
    const std::string file = ReadFile(eventsFile).value_or("");
    for (const std::string_view line : Split(file, '\n')) {
      // A line that does not parse, such as the empty one after the last line break, becomes an
      // empty value and fails the name check.
      const Json event = Json::Parse(line).value_or(Json());
      if (event["name"].Text() != name) continue;
      Json parameters = event["params"];
      // Only the current player's id is replaced, so an event sent under another id would still
      // stand out.
      if (parameters["UID"].Text() == UserData::GetUserInstanceID()) parameters.Set("UID", "me");
      found.push_back(parameters.Dump());
    }
    return found;
  }

  // The order of the members matters: the engine takes the platform's bundle, the user data the
  // engine's store, and the services the platform's providers. They are destroyed in reverse,
  // users before what they use.
  std::string eventsFile;
  HeadlessPlatform platform;
  Engine engine{platform.Bundle(), 1};
  SavedTableHooks tableHooks;
  TableManager tables{tableHooks, {}};
  TimeHelper time;
  CoreHooks coreHooks;
  SaveHooks saveHooks;
  UserData user{engine.Store()};
  FakeServiceHooks hooks;
  Services services{platform.BundleProviders()};
};

class ServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    if (Debug::isDebugBuild) GTEST_SKIP() << "a debug build mutes analytics and advertisements";
  }

  // Starts the game on this test's data folder, or restarts it.
  ServiceRig& Start(std::vector<std::string> settings = {}) {
    // The old game is gone before the new one opens the same folder. References from an earlier
    // Start are invalid from here on.
    rig.reset();
    return rig.emplace(folder, std::move(settings));
  }

  // Declared before the rig, so the folder is still there while the rig is destroyed.
  ScratchFolder folder;
  std::optional<ServiceRig> rig;
};

}  // namespace qb
