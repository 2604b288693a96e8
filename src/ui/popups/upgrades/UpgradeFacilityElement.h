#pragma once

#include <functional>
#include <vector>

#include "tables/FacilityTables.h"
#include "ui/popups/upgrades/UpgradeRow.h"

namespace qb {

// One line of upgrades for a facility, offering its next step. It hides while the facility is not
// on the floor.
class UpgradeFacilityElement : public UpgradeRow {
 public:
  // With the decoration that the bought step earns; below 1 for none.
  using UpdateCallback = std::function<void(int opendecoid)>;

  void ReadFields(Fields& fields) override;

  void SetUpgradeData(const std::vector<Table_FacilityUpgrade_Data>& list, int currentlevel,
                      UpdateCallback updatecb);

 private:
  void OnPaid() override;

  Ref<Text> descText;
  // Shown while the next step earns a decoration.
  Ref<Node> decoObject;
  Table_FacilityUpgrade_Data _step;
  UpdateCallback _updateCallback;
};

}  // namespace qb
