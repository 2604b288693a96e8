#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Enum.h"
#include "tables/BuffTables.h"
#include "tables/GoodsType.h"

namespace qb {

// The analytics counters. They are stored by name.
QB_ENUM(LogCountType, None, UpgradeAbility, RewardAD, TrueRewardAD, ADCostume, InterstitialAD,
        InAppPurchase, Roulette);

// The names and values that go with an analytics event, in the order in which they were given.
using LogParams = std::vector<std::pair<std::string, std::string>>;

// The value of that name, or null.
const std::string* FindLogParam(const LogParams& logParams, std::string_view name);

// Goods as an argument: a GoodsType, or the number by which a table row names them.
struct GoodsId {
  GoodsId(int id) : number(id) {}
  GoodsId(GoodsType type) : number(static_cast<int>(type)) {}

  int number;
};

// A buff as an argument: the Index of its row, or its group.
struct BuffId {
  BuffId(int id) : index(id) {}
  BuffId(E_BuffGroup group);

  int index;
};

}  // namespace qb
