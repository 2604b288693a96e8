/*
 * Answers questions about advertisements from the current save, the item tables and the remote
 * values. Nothing is cached, so a purchase or a change of stage shows in the next call.
 */
#include "services/AdRules.h"

#include <fmt/format.h>

#include "core/GameConfig.h"
#include "core/GameUtil.h"
#include "save/UserData.h"
#include "services/AnalyticsService.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

bool OwnsItem(int itemIndex) { return UserData::Instance()->GetItem(itemIndex) > 0; }

bool OwnsStageRemoval() {
  return TableManager::Item().HasItem(UserData::Instance()->currentStageIndex, E_Item::RemoveAd);
}

}  // namespace

bool AdRules::AreAdsOpen() {
  return UserData::Instance()->userTutorialData.IsTutorialCleared(
      E_TutorialType::Guide_UpgradePlayer);
}

bool AdRules::IsBannerRemoved() {
  return OwnsItem(GameConfig::RemoveBannerADIndex) || OwnsStageRemoval();
}

bool AdRules::AreInterstitialsRemoved() {
  return OwnsItem(GameConfig::RemoveInterstitialADIndex) || OwnsStageRemoval();
}

bool AdRules::AreRewardsFree() { return OwnsItem(GameConfig::RemoveRewardADIndex); }

int AdRules::InterstitialCoolDown() {
  const int group = GameUtil::GetNationalGroupID();
  const int remote =
      AnalyticsService::getRemoteValueInt(fmt::format("Game_AD_Interstitial_CoolTime{}", group));
  // A missing key gives -1 and an unreadable value 0, so both fall through to the table. A remote
  // 0 therefore cannot switch the cool-down off.
  if (remote > 0) return remote;

  const Table_Config_Setting& config = TableManager::Config_Setting();
  if (group == 1) return static_cast<int>(config.Time_Interstitial_ad_Language_Target1);
  if (group == 2) return static_cast<int>(config.Time_Interstitial_ad_Language_Target2);
  // Groups other than 1 and 2 share this value.
  return static_cast<int>(config.Time_Interstitial_ad_Language_Target3);
}

}  // namespace qb
