#include "tables/Table_Config_Setting.h"

namespace qb {

bool Table_Config_Setting::Add(const Row& row) {
  static_cast<Row&>(*this) = row;
  return true;
}

}  // namespace qb
