/*
 * Takes the game from launch to an open shop, and deals with pausing, returning and quitting.
 * Start hooks the engine's events and runs StartUp, which waits first for analytics, then for
 * tables and assets, and only then reads the save and opens the stage. The flag isLoadComplete is
 * set near the end of that chain, and until then a pause or a return is ignored, because neither
 * the save nor the sound can be counted on yet.
 */
#include "core/ColorManager.h"
#include "core/PrefabManager.h"
#include "core/ResourcesLoader.h"
#include "core/SoundManager.h"
#include "core/TimeHelper.h"
#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/render/Drawing.h"
#include "save/UserData.h"
#include "services/AdRules.h"
#include "services/AdService.h"
#include "services/AnalyticsService.h"
#include "services/LocalPush.h"
#include "services/SignInService.h"
#include "stage/GameScene.h"
#include "stage/Reminders.h"
#include "stage/Version.h"
#include "tables/TableManager.h"
#include "ui/popups/PopupManager.h"

namespace qb {
namespace {

bool CheckGameVersion() {
  return !IsOlderVersion(Device::ApplicationVersion(),
                         AnalyticsService::getRemoteValueStr("Version_Update_AOS"));
}

// Runs before LoadAllUserData, so the language is peeked at instead of being taken from the loaded
// save.
void DemandUpdate() {
  constexpr int kTitle = 1002;
  constexpr int kMessage = 1003;
  constexpr int kButton = 1004;
  const auto openStorePage = [] {
    Device::Instance()->OpenUrl(Settings::Instance()->Get("url.store"));
  };
  PopupManager::Instance()->ShowUpdatePopup(kTitle, kMessage, kMessage, kButton, openStorePage,
                                            UserSettingData::PeekLanguage());
}

}  // namespace

void GameScene::Start() {
  Device::Instance()->KeepScreenAwake(true);
  Engine::Instance()->onPause.Add(this, &GameScene::OnApplicationPause);
  Engine::Instance()->onQuit.Add(this, [] { KillApplication(); });
  StartRoutine(StartUp());
}

Routine GameScene::StartUp() {
  ShowFullLoading(0.2f, true);
  co_await AnalyticsProcess();
  ShowFullLoading(0.4f, false);
  co_await ResourcesProcess();
  ShowFullLoading(0.6f, false);
  GameInitProcess();
}

Routine GameScene::AnalyticsProcess() {
  AdService::InitAds();
  AnalyticsService::InitMessaging();
  AnalyticsService::Init();
  LocalPush::Init();
  LocalPush::RemoveAllNotification();
  // The version check in GameInitProcess reads a remote value, so the start-up must not go on
  // before this.
  co_await Until{AnalyticsService::IsInitFinish};
  SignInService::Instance()->InitSignIn();
}

Routine GameScene::ResourcesProcess() {
  TableManager::Instance()->LoadAll(true);
  TableManager::Instance()->LoadAll_Prev(true);
  co_await ResourcesLoader::InitAtlas();
  co_await PrefabManager::Init();
  co_await PrefabManager::Instance()->InitPool();
  co_await SoundManager::Init();
  ColorManager::InitLocal();
}

// A game that is too old never touches the save.
void GameScene::GameInitProcess() {
  TimeHelper::Init();
  // With an old version the start-up ends here: isLoadComplete stays false, so OnApplicationPause
  // keeps doing nothing.
  if (!CheckGameVersion()) return DemandUpdate();

  ShowFullLoading(0.8f, false);
  // Must come before InitStage, which takes the stage to load from the save.
  UserData::Instance()->LoadAllUserData();
  InitStage(false);
  isLoadComplete = true;
  StartRoutine(InitAD());
}

Routine GameScene::InitAD() {
  // This waits in a routine of its own, so slow ads do not hold up the opening of the shop.
  co_await Until{AdService::IsInitialized};
  SetADItem();
}

void GameScene::OnApplicationPause(bool isPaused) const {
  if (!isLoadComplete) return;

  UserData& user = *UserData::Instance();
  if (isPaused) {
    SoundManager::Instance()->PauseBGM();
    user.userTimeData.SetRecentAccessTime();
    SetLocalPush();
    return;
  }

  SoundManager::Instance()->ResumeBGM();
  LocalPush::RemoveAllNotification();
  // Compares calendar dates, not hours: leaving at 23:59 and returning at 00:01 counts as a new
  // day.
  if (user.userTimeData.RecentAccessDateTime().Date() != TimeHelper::GetCurrentDateTime().Date()) {
    user.userTimeData.OnDayChanged();
  }
  const int income = GetOfflineReward(user.currentStageIndex, 0, 0);
  if (income > 0) PopupManager::Instance()->ShowOfflinePopup(income);
  // Renewed only now, because the date check above needs the time stamped when the game was
  // paused.
  user.userTimeData.SetRecentAccessTime();
  AdService::Instance()->ShowAppOpenAds();
}

void GameScene::SetADItem() {
  AdService& ads = *AdService::Instance();
  const int stage = UserData::Instance()->currentStageIndex;
  // Only ever switched on here, so a later call without the ticket does not switch it back.
  if (TableManager::Item().HasItem(stage, E_Item::AdTicket)) ads.isRemoveRewardAD = true;
  if (AdRules::IsBannerRemoved()) {
    ads.HideBanner();
  } else {
    ads.ShowBanner();
  }
}

bool GameScene::HasVipPackage() {
  return TableManager::Item().HasItem(UserData::Instance()->currentStageIndex, E_Item::Deco);
}

void GameScene::SetLowSpec(bool isLowSpec) {
  Drawing::Instance()->resolutionFactor = isLowSpec ? 0.5f : 1;
}

void GameScene::RemoveLocalPush() { LocalPush::RemoveAllNotification(); }

// No frame runs after the request, so no tween gets to finish.
void GameScene::KillApplication() {
  AnalyticsService::Release();
  Device::Instance()->RequestQuit();
}

}  // namespace qb
