#pragma once

#include "engine/base/Enum.h"

namespace qb {

QB_ENUM(E_Shop_Category, None, WeeklyItemPackage, VIP, AdPackage, StagePackage, PlayerStackPackage,
        BuffPackage, AdSkipTicket, StepRoll, StaffStackPackage);

// What an offer, or one line of a package, grants.
QB_ENUM(E_Shop_Type, Item = 1, Package, Buff);

// Paid in the store, or by watching an advertisement.
QB_ENUM(E_Buy_Type, IAP = 1, AD);

QB_ENUM(E_Logical, None, And, Or);
QB_ENUM(E_Limited_Type, Default, Count, Daily, Weekly);

// The lists of the shop screen.
QB_ENUM(ShopType, Item, Package, StepRoll);

QB_ENUM(E_Timing_Condition, WatchInterstitialAd, FirstStage, GetBuff, WatchRewardAd,
        WatchOfflineX2);

// The tables of offer groups and step packages hold these as texts, by name.
QB_ENUM(GroupLimitedType, None, Count, Open, ChooseOne);
QB_ENUM(GroupTimingConditionType, None, NextStage, Stage, NotEnoughGem, RareGacha, InterstitialAd);
QB_ENUM(StepPackageConditionType, None, Stage, UnlockStage);

}  // namespace qb
