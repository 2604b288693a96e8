#pragma once

#include "engine/base/Enum.h"

namespace qb {

// What the player can hold. Saved goods, shop rows and item rows all use these numbers.
// Money1000 is a second name for Money.
QB_ENUM(GoodsType, None = 0, Gem = 41000, Money = 11000, AdTicket = 12000,
        DonutGrowthPackage = 6011, ChickenGrowthPackage = 6012, BurgerGrowthPackage = 6013,
        PlayerAuto = 14000, DonutAuto = 14001, ChickenAuto = 14002, BurgerAuto = 14003,
        AllRemoveAds = 13000, DonutRemoveAds = 13001, ChickenRemoveAds = 13002,
        BurgerRemoveAds = 13003, PlayerStackPackage = 6021, StaffStackPackage = 6031,
        BuffPackage = 6041, VIPPackage = 6004, WeaklyPackage = 55001, SalesRevenue = 1000,
        PlayerSpeed = 1001, PlayerStack = 1002, StaffSpeed = 1003, StaffStackUp = 1004,
        CounterNpcEmploy = 1005, OfflineReward = 1006, ProductStackUp = 2001, SpeedUp = 2002,
        Money1000 = 11000, StagePoint = 9999);

}  // namespace qb
