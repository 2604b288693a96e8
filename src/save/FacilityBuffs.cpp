/*
 * Applies rows of an upgrade table by telling the part of the game they concern. The public
 * AddFacilityBuff picks the rows, and the private one counts each row and passes it on. Hiring
 * goes to SaveHooks; other kinds go to the callback that CallbackFor finds, if there is one.
 */
#include "save/FacilityBuffs.h"

#include "core/GameConfig.h"
#include "engine/base/Log.h"
#include "save/SaveHooks.h"

namespace qb {

bool FacilityBuffs::AddFacilityBuff(const std::vector<Table_FacilityUpgrade_Data>& data, int level,
                                    bool all) {
  if (level > std::ssize(data)) {
    Log::Write(LogType::Exception,
               "The level value exceeds the number of elements in the data list.");
    return false;
  }
  // Level 0 means nothing bought yet: fine when loading, but no purchase, so the answer is `all`
  // itself.
  if (level < 1) return all;

  // Level n is row n - 1. For level 3, `all` applies rows 0, 1 and 2, and a purchase applies row 2
  // alone.
  for (int row = all ? 0 : level - 1; row < level; ++row) AddFacilityBuff(data[row], all);
  return true;
}

void FacilityBuffs::AddFacilityBuff(const Table_FacilityUpgrade_Data& data, bool isLoad) {
  // Counted before the call, so the first row arrives with 1. Rows that concern nobody are counted
  // too, and applying a line again goes on counting from where it stood.
  const int count = ++facilityBuffLevel[{data.FacilityUpgradeType1, data.FacilityIndex}];
  if (data.FacilityUpgradeType1 == E_Facility_Upgrade::CounterNpcEmploy) {
    SaveHooks::Instance()->EmployNPC(static_cast<int>(data.Value1), isLoad);
  } else if (const Callback* callback = CallbackFor(data)) {
    callback->Raise(data.Value1, static_cast<float>(count));
  }
}

const FacilityBuffs::Callback* FacilityBuffs::CallbackFor(
    const Table_FacilityUpgrade_Data& data) const {
  // For the kinds that have a separate callback for each maker; another facility gets null.
  const auto byMaker = [&](const Callback& cola, const Callback& package,
                           const Callback& pizza) -> const Callback* {
    switch (data.FacilityIndex) {
      case GameConfig::CokeFacilityIndex: return &cola;
      case GameConfig::PackageMakerIndex: return &package;
      case GameConfig::PizzaFacilityIndex: return &pizza;
      default: return nullptr;
    }
  };

  using enum E_Facility_Upgrade;
  switch (data.FacilityUpgradeType1) {
    case ProductTimeDown: return byMaker(_speedColaBuffCB, _speedPacakageBuffCB, _speedPizzaBuffCB);
    case ProductStackUp: return byMaker(_stackColaBuffCB, _stackPacakageBuffCB, _stackPizzaBuffCB);
    // The price kinds go by the kind alone and ignore the facility index.
    case ProductPriceWeightUp: return &_moneyProdductBuffCB;
    case ProductPriceWeightUpCoke: return &_moneyColaBuffCB;
    case ProductPriceWeightUpPizza: return &_moneyPizzaBuffCB;
    case CounterTimeDown:
      // Whatever is not the counter itself counts as the package counter here.
      return data.FacilityIndex == GameConfig::CounterIndex ? &_speedCounterBuffCB
                                                            : &_speedCounterPackageBuffCB;
    default: return nullptr;
  }
}

}  // namespace qb
