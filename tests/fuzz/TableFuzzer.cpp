// Any bytes, read as any table, either load or throw FatalError. The first byte picks the table.

#include <cstdint>

#include "engine/base/Errors.h"
#include "tables/TableManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto tables = qb::MakeEveryTable();
  try {
    tables[data[0] % tables.size()]->LoadFromStream(
        {reinterpret_cast<const char*>(data) + 1, size - 1});
  } catch (const qb::FatalError&) {
    return 0;
  }
  return 0;
}
