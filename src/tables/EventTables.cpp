/*
 * Picks the start popups for a national group, falling back to group 1.
 */
#include "tables/EventTables.h"

namespace qb {

const std::vector<Table_StartPopup_Data>& Table_StartPopup::GetStartPopupData(
    int nationalGroup) const {
  return RowsOf(Groups().Contains(nationalGroup) ? nationalGroup : 1);
}

}  // namespace qb
