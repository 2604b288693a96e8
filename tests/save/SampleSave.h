/*
 * Gives the save tests a matching pair: the separate texts as they lie in the key-value store, and
 * the single JSON document for the whole player. Tests load one and compare the result with the
 * other, in both directions, and damage single keys or members to see what is lost. The
 * comparisons are on exact text, so the order of members, the quoting and the lack of spaces count
 * as much as the values. Whoever changes a value here must change it in both forms, and in the
 * tests that quote its number.
 */
#pragma once

#include "engine/store/KeyValueStore.h"

// One saved game in both of its forms, written out by hand. Every field has a value of its own, so
// that two that change places are noticed. The player is on stage 2, at 2026-03-02 09:00.
namespace qb {

// Returns a new map at each call, so a test may change its copy. In many keys a member is a string
// that holds JSON of its own, hence the escaped quotes. Lists such as [15,14] and [56,55] run
// downwards, so sorting them would show. Two times depend on the test clock, which stands at
// 10:00: the last access is an hour earlier on the same day, so daily purchases survive the load,
// and timed package 52 ends at exactly 10:00, when it still counts. The money has 40 digits, too
// many for a 64-bit integer.
inline KeyValueStore::Values SampleKeys() {
  return {
      {"PlayerUID", "0a1b2c3"},
      {"UserGoods",
       R"({"goods":"{\"11000\":1234567890123456789012345678901234567890,\"12000\":3}"})"},
      {"UserItem", R"({"item":"{\"44001\":2}"})"},
      {"adscount", R"({"interstitialAdCount":"4","offlineRewardCount":"5","rewardAdsCount":"6"})"},
      {"UserCount", R"({"interaction":"{\"7\":8}"})"},
      {"InhouseRewardData", R"({"9":true})"},
      {"SimpleLog", R"({"log":"[\"stage_1_clear\",\"a \\\"quoted\\\" name\"]"})"},
      {"SimpleLogCount", R"({"count":"{\"RewardAD\":10,\"InAppPurchase\":11}"})"},
      {"OnceOnlyLog",
       R"({"onceOnlyLog":"[{\"key\":\"m_click_auto\",\"idx\":\"1\",\"UID\":\"0a1b2c3\"}]"})"},
      {"UserMartUpgrade", R"({"-1":{"1":1},"12":{"1":3,"2":2}})"},
      {"UserUpgradeAdCount", R"({"13":1})"},
      {"PackageBuffData", R"({"PackageBuffData":"{\"12\":{\"Item1\":5,\"Item2\":99}}"})"},
      {"offlineRewardLevel", R"({"offlineRewardLevel":"{\"1\":4,\"2\":1}"})"},
      {"currentconcept", "2"},
      {"userconceptlevel", R"({"0":0,"1":1,"2":1})"},
      {"UserStageFirstOpen", R"({"2":{"IsOpenFrontDoor":true,"IsGetMoney":false}})"},
      {"StackData", R"({"2":[30000,30001]})"},
      {"UserStage_1",
       R"({"stageReward":"[]","facilityRemainCost":"{\"1\":0,\"2\":0}","upgradeRemainCost":"{}",)"
       R"("productData":"{}","vipCustomerData":"{}","vipDuration":"0","visitcustomer":"500",)"
       R"("visitvipcustomer":"0","visitincomecustomer":"0","visitvipincomecustomer":"0",)"
       R"("customerbuyproduct":"{}","currentFacilityLevel":"{}","remainmoneys":"{}"})"},
      {"UserStage_2",
       R"({"stageReward":"[15,14]","facilityRemainCost":"{\"1\":0,\"2\":16}",)"
       R"("upgradeRemainCost":"{\"17\":18}","productData":"{\"19\":{\"Item1\":20,\"Item2\":0}}",)"
       R"("vipCustomerData":"{\"21\":{\"Item1\":22,\"Item2\":23}}","vipDuration":"24",)"
       R"("visitcustomer":"25","visitvipcustomer":"26","visitincomecustomer":"27",)"
       R"("visitvipincomecustomer":"28","customerbuyproduct":"{\"29\":30}",)"
       R"("currentFacilityLevel":"{\"31\":32}",)"
       R"("remainmoneys":"{\"33\":{\"price\":34,\"count\":35}}"})"},
      {"UserStage_ProductCount", R"({"36":37})"},
      {"UserTime", R"({"recentAccessTime":"639080388000000000","adHistoryData":"{\"38\":39}",)"
                   R"("userPurchase":"{\"40\":{\"idNumber\":40,\"time\":41,\"count\":42}}",)"
                   R"("weaklyTime":"43","steproll":"44"})"},
      {"UserShop", R"({"purchaseHistory":"{\"45\":{\"Item1\":46,\"Item2\":47}}",)"
                   R"("dailyPurchaseHistory":"{\"48\":49}","currentStageTimingPackage":"[50]",)"
                   R"("disposableTimingPackage":"[51]",)"
                   R"("timingPackageRemainTime":"{\"52\":639080424000000000}",)"
                   R"("lookBookBuffHistory":"{\"53\":true}",)"
                   R"("stageOnlyPackage":"[{\"Item1\":2,\"Item2\":54}]"})"},
      {"UserSetting",
       R"({"isSoundOn":"true","isHaptic":"false","isLowSpec":"true","language":"4"})"},
      {"UserTutorial", R"({"clearedTutorials":"[56,55]"})"},
      {"UserOtherData",
       R"({"lastDailyRouletteTime":"57","usedFreeRouletteCount":"58","usedADRouletteCount":"59",)"
       R"("piggyBankCount":"60","piggyBankStep":"61","isMembershipPurchased":"true",)"
       R"("dailyMembershipReceivedTime":"62","adCostumeBankCount":"63",)"
       R"("isAdCostumeBankReceived":"false","adCostumeBankGetTime":"64",)"
       R"("adCostumeBankClothIndex":"65","dailystoreitem":"{\"66\":false}","dailystoretime":"67",)"
       R"("lookbookreward":"{\"68\":true}","logincount":"69","guardfree":"70"})"},
      {"UserCostume",
       R"({"idNumber":"3",)"
       R"("costumeInventoryData":"{\"2\":{\"idNumber\":2,\"costumeIndex\":71,\"costumeLevel\":72}}",)"
       R"("equipedCostumeData":"{\"Head\":2,\"Body\":0,\"Accessory\":0,\"Vehicle\":0}",)"
       R"("costumeInventoryHistoryData":)"
       R"("{\"1\":{\"idNumber\":1,\"costumeIndex\":73,\"costumeLevel\":74}}"})"},
  };
}

// Here numbers are plain and nested data is not quoted. Some members have other names than in the
// store: visitincomecustomer 27 is customerIncome, and visitvipincomecustomer 28 is
// vipCustomerIncome. The settings and a few counters appear twice, once under a capitalised name,
// and both must agree. The single stored count {"36":37} is repeated in each stage. PlayerUID has
// no member of its own, so a restore cannot supply it. The adjacent literals join into one line
// without breaks. A test cuts the text after 900 characters, so it must stay longer than that.
inline constexpr const char* kSampleWholeState =
    R"({"rewardAdsCount":6,"offlineRewardCount":5,"interstitialAdCount":4,)"
    R"("_userGoodsData":{"11000":1234567890123456789012345678901234567890,"12000":3},)"
    R"("_userItemInventoryData":{"44001":2},"_userUpgradeData":{"-1":{"1":1},"12":{"1":3,"2":2}},)"
    R"("_userUpgradeAdCountData":{"13":1},"offlineRewardLevel":{"1":4,"2":1},)"
    R"("currentUserShopBuffs":{"12":{"Item1":5,"Item2":99}},"_userStackData":{"2":[30000,30001]},)"
    R"("currentStageIndex":2,"userConceptLevel":{"0":0,"1":1,"2":1},)"
    R"("userStageFirstOpen":{"2":{"IsOpenFrontDoor":true,"IsGetMoney":false}},)"
    R"("userStageData":{)"
    R"("1":{"stageRewards":[],"_facilityRemainCostData":{"1":0,"2":0},"_upgradeRemainCostData":{},)"
    R"("_remainMoneyData":{},"_currentProductData":{},"_currentProductCount":{"36":37},)"
    R"("_currentFacilityLevel":{},"visitCustomer":500,"visitVipCustomer":0,"vipCustomerIncome":0,)"
    R"("customerIncome":0,"_buyProductList":{},"_vipCustomerProductData":{},"vipDuration":0},)"
    R"("2":{"stageRewards":[15,14],"_facilityRemainCostData":{"1":0,"2":16},)"
    R"("_upgradeRemainCostData":{"17":18},"_remainMoneyData":{"33":{"price":34,"count":35}},)"
    R"("_currentProductData":{"19":{"Item1":20,"Item2":0}},"_currentProductCount":{"36":37},)"
    R"("_currentFacilityLevel":{"31":32},"visitCustomer":25,"visitVipCustomer":26,)"
    R"("vipCustomerIncome":28,"customerIncome":27,"_buyProductList":{"29":30},)"
    R"("_vipCustomerProductData":{"21":{"Item1":22,"Item2":23}},"vipDuration":24}},)"
    R"("userCostumeData":{"_currentIDNumber":3,)"
    R"("costumeInventoryHistoryData":{"1":{"idNumber":1,"costumeIndex":73,"costumeLevel":74}},)"
    R"("costumeInventoryData":{"2":{"idNumber":2,"costumeIndex":71,"costumeLevel":72}},)"
    R"("equipedCostumeData":{"Head":2,"Body":0,"Accessory":0,"Vehicle":0}},)"
    R"("userTimeData":{"recentAccessTime":639080388000000000,)"
    R"("userPurchase":{"40":{"idNumber":40,"time":41,"count":42}},"timeStepRollIndex":44,)"
    R"("recieveWeaklyItemTime":43,"_adHistoryData":{"38":39}},)"
    R"("userTutorialData":{"_clearedTutorials":[56,55]},)"
    R"("userSettingData":{"isSoundOn":true,"isHaptic":false,"isLowSpec":true,"userlanguage":4,)"
    R"("IsSoundOn":true,"IsHaptic":false,"IsLowSpec":true,"UserLanguage":4},)"
    R"("userShopData":{"userPurchaseHistory":{"45":{"Item1":46,"Item2":47}},)"
    R"("userDailyPurchaseHistory":{"48":49},"lookBookBuffHistory":{"53":true},)"
    R"("stageOnlyPurchaseHistory":[{"Item1":2,"Item2":54}],"userCurrentStageGroupData":[50],)"
    R"("userTimingPackageRemainTimeData":{"52":639080424000000000},)"
    R"("userDisposableTimingData":[51]},)"
    R"("userOtherData":{"_loginCount":69,"_lastDailyRouletteTime":57,"_usedFreeRouletteCount":58,)"
    R"("_usedADRouletteCount":59,"_lastDailyStoreTime":67,"_dailyStoreItem":{"66":false},)"
    R"("_lookBookRewardList":{"68":true},"_piggyBankCount":60,"_piggyBankStep":61,)"
    R"("_adCostumeBankCount":63,"_isAdCostumeBankReceived":false,"_adCostumeBankGetTime":64,)"
    R"("_adCostumeBankClothIndex":65,"_adGuardFree":70,"_isMembershipPurchased":true,)"
    R"("_dailyMembershipReceivedTime":62,"LastDailyRouletteTime":57,"UsedFreeRouletteCount":58,)"
    R"("UsedADRouletteCount":59,"LoginCount":69},)"
    R"("_userInteractionCountData":{"7":8},"_userInhouseRewardData":{"9":true},)"
    R"("_userSimpleLogData":["stage_1_clear","a \"quoted\" name"],)"
    R"("_userLogCount":{"RewardAD":10,"InAppPurchase":11},)"
    R"("_userOnceOnlyLogData":[{"key":"m_click_auto","idx":"1","UID":"0a1b2c3"}]})";

}  // namespace qb
