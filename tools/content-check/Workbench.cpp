/*
 * Brings up the platform, the engine on its bundle and the tables, in that order, then runs both
 * table loads through the AssetLoader.
 */
#include "tools/content-check/Workbench.h"

#include "engine/assets/AssetLoader.h"

namespace qb {

Workbench::Workbench(const std::string& assetsDir)
    : _platform(assetsDir),
      _engine(_platform.Bundle(), 1),
      _tables(_tableHooks, {.resources = [](const std::string& address) {
                return AssetLoader::Instance()->ReadBytes(address);
              }}) {
  _tables.LoadAll(true);
  _tables.LoadAll_Prev(true);
}

}  // namespace qb
