#pragma once

#include <string>

#include "engine/Engine.h"
#include "platform/BarePlatform.h"
#include "save/SavedTableHooks.h"
#include "tables/TableManager.h"

namespace qb {

// The engine and the loaded tables with no game around them: enough to load content and to look at
// it, but not to wake it.
class Workbench {
 public:
  // Throws FatalError for a malformed table.
  explicit Workbench(const std::string& assetsDir);

  Fonts& GetFonts() { return _platform.fonts; }

 private:
  BarePlatform _platform;
  Engine _engine;
  SavedTableHooks _tableHooks;
  TableManager _tables;
};

}  // namespace qb
