#pragma once

#include <vector>

namespace qb {

// A place for one member of staff on a stage.
struct StageStaffData {
  int npcIndex = 0;
  // The kinds that it would deliver and collect.
  std::vector<int> pushProducts;
  std::vector<int> popProducts;
  // Its facility has been bought.
  bool isEnable = false;
  bool isHirable = false;
};

}  // namespace qb
