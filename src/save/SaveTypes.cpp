/*
 * Looks up an event parameter by name and turns a buff group into its row's index.
 */
#include "save/SaveTypes.h"

#include "tables/TableManager.h"

namespace qb {

// The first match wins, and the pointer leads into logParams itself.
const std::string* FindLogParam(const LogParams& logParams, std::string_view name) {
  for (const auto& param : logParams) {
    if (param.first == name) return &param.second;
  }
  return nullptr;
}

BuffId::BuffId(E_BuffGroup group) : index(TableManager::Buff().GetBuffIndex(group)) {}

}  // namespace qb
