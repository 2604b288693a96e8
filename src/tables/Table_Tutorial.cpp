/*
 * Looks up the tutorial row of a given type.
 */
#include "tables/Table_Tutorial.h"

namespace qb {

const Table_Tutorial_Data& Table_Tutorial::GetData(E_TutorialType type) const {
  return First([&](const Row& row) { return row.Type == type; });
}

}  // namespace qb
