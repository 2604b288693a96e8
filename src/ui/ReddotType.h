#pragma once

#include "engine/base/Enum.h"

namespace qb {

// The kinds of red dot that tell the player of something new.
QB_ENUM(ReddotType, None, Package, TimePackage, Employment, MeowBank, ADCostumeBank, Shop,
        DailyShop, Roulette, UpgradeProduct, UpgradeMart, CostumeNewGet, CostumeBook,
        CostumeCombine, StepPackage, TimePackageGroup, UpgradeGroup, CostumeBookGroup,
        CostumeCombineGroup, CostumeGroup, EventGroup);

}  // namespace qb
