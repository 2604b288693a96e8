/*
 * Picks out the character rows of one type, as copies.
 */
#include "tables/Table_NPC.h"

namespace qb {

std::vector<Table_NPC_Data> Table_NPC::Find(E_NPC type) const {
  return Where([&](const Row& row) { return row.Type == type; });
}

}  // namespace qb
