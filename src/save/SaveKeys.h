/*
 * Names the entries of the key-value store. Records quote these constants in their field lists and
 * pass the same constant to Store and Load, so a key's text is written and read under one name.
 */
#pragma once

#include <string_view>

// The keys of the store. Saved games depend on every letter.
namespace qb::SaveKeys {

// Holds the identifier itself as plain text, not JSON.
inline constexpr std::string_view kPlayerUID = "PlayerUID";
inline constexpr std::string_view kGoods = "UserGoods";
inline constexpr std::string_view kItems = "UserItem";
// One wrapper for three counters: interstitial, offline and reward.
inline constexpr std::string_view kAdsCount = "adscount";
inline constexpr std::string_view kInteractions = "UserCount";
inline constexpr std::string_view kInhouseRewards = "InhouseRewardData";
inline constexpr std::string_view kSimpleLog = "SimpleLog";
inline constexpr std::string_view kLogCount = "SimpleLogCount";
inline constexpr std::string_view kOnceOnlyLog = "OnceOnlyLog";
inline constexpr std::string_view kUpgrades = "UserMartUpgrade";
inline constexpr std::string_view kUpgradeAds = "UserUpgradeAdCount";
inline constexpr std::string_view kShopBuffs = "PackageBuffData";
inline constexpr std::string_view kOfflineLevels = "offlineRewardLevel";
// Like the two keys below, it holds its field's JSON directly, without a wrapper.
inline constexpr std::string_view kCurrentStage = "currentconcept";
inline constexpr std::string_view kOpenedStages = "userconceptlevel";
inline constexpr std::string_view kFirstOpen = "UserStageFirstOpen";
inline constexpr std::string_view kStack = "StackData";
inline constexpr std::string_view kStagePrefix = "UserStage_";  // and the stage's number
// Starts with kStagePrefix but ends in no number, so a search by that prefix has to tell it apart.
inline constexpr std::string_view kProductCount = "UserStage_ProductCount";
inline constexpr std::string_view kTime = "UserTime";
inline constexpr std::string_view kShop = "UserShop";
inline constexpr std::string_view kSettings = "UserSetting";
inline constexpr std::string_view kTutorial = "UserTutorial";
inline constexpr std::string_view kOther = "UserOtherData";
inline constexpr std::string_view kCostumes = "UserCostume";

}  // namespace qb::SaveKeys
