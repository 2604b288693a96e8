#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "tables/FacilityTables.h"

namespace qb {

// Hands bought facility upgrades to whoever they affect; a side of UserData that saves nothing.
// A facility claims a callback with Set(this, handler), and the last one to do so is called.
class FacilityBuffs {
 public:
  // Called with a row's value, which is its level's whole effect, and with how many rows of that
  // kind and facility have been applied in this run.
  using Callback = Event<float, float>;

  // Applies the rows of one upgrade line: with `all`, every level up to `level`, as when a stage
  // loads; otherwise the level just bought. A level that the line does not have is reported and
  // applies nothing, and the answer is false.
  bool AddFacilityBuff(const std::vector<Table_FacilityUpgrade_Data>& data, int level, bool all);

  Callback _speedColaBuffCB;
  Callback _stackColaBuffCB;
  Callback _speedPacakageBuffCB;
  Callback _stackPacakageBuffCB;
  Callback _speedPizzaBuffCB;
  Callback _stackPizzaBuffCB;
  Callback _moneyPizzaBuffCB;
  Callback _moneyColaBuffCB;
  Callback _moneyProdductBuffCB;
  Callback _speedCounterBuffCB;
  Callback _speedCounterPackageBuffCB;

 protected:
  std::map<std::pair<E_Facility_Upgrade, int>, int> facilityBuffLevel;

 private:
  void AddFacilityBuff(const Table_FacilityUpgrade_Data& data, bool isLoad);
  // Null when the row concerns nobody.
  const Callback* CallbackFor(const Table_FacilityUpgrade_Data& data) const;
};

}  // namespace qb
