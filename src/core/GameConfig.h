#pragma once

#include "engine/base/Singleton.h"
#include "engine/tween/Ease.h"
#include "tables/CostumeType.h"
#include "tables/GoodsType.h"

namespace qb {

// The ids and the tuning that are compiled in. Only the eat time changes, and only that needs an
// instance.
class GameConfig : public Singleton<GameConfig> {
 public:
  // Items that remove advertisements.
  static constexpr int RemoveBannerADIndex = 44001;
  static constexpr int RemoveInterstitialADIndex = 44002;
  static constexpr int RemoveRewardADIndex = 44003;

  // Product kinds. Every shop has a food, a drink and a box, whatever they look like.
  static constexpr int PizzaIndex = 30000;
  static constexpr int CokeIndex = 30001;
  static constexpr int PizzaPackageIndex = 30002;
  static constexpr int MoneyIndex = -1;

  // The keys under which tips are priced.
  static constexpr int PizzaTipIndex = 40001;
  static constexpr int CokeTipIndex = 40002;

  // Rows of the facility table.
  static constexpr int PizzaFacilityIndex = 10001;
  static constexpr int CokeFacilityIndex = 10002;
  static constexpr int PackageMakerIndex = 10003;
  static constexpr int CounterIndex = 11001;

  static constexpr int NPCIndex = 20001;
  static constexpr int PackageBoxCount = 1;  // products in a box
  static constexpr int AdsPriceBuff = 2;     // what an advertisement multiplies a VIP order by

  // The batch of bills that a facility hands over grows by this much at every tick, up to the cap.
  static constexpr float AddStackCount = 0.1f;
  static constexpr int AddMaxStackCount = 30;

  // How a product flies onto a stack.
  static constexpr Ease StackEase = Ease::Unset;

  // Depth per unit of height, and per room.
  static constexpr float ZPerXYPos = 1;
  static constexpr float ZPerRoom = 100;

  // Seconds.
  static constexpr int DailySeconds = 86400;
  static constexpr float ADButtonDelayTime = 1;
  static constexpr float ToastMessageDisableTime = 5;

  // The seconds for which a customer eats one product; set at every stage load.
  static int CustomerEatTime() { return Instance()->_customerEatTime; }
  static void SetCustomerEatTime(int seconds) { Instance()->_customerEatTime = seconds; }

  // None for an item that is not goods.
  static GoodsType GetGoodsType(int itemIndex);
  static int GetCostumeCardItemIndex(GradeType gradeType, CostumeType costumeType);

 private:
  int _customerEatTime = 7;
};

}  // namespace qb
