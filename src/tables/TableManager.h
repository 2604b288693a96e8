#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Singleton.h"
#include "tables/BuffTables.h"
#include "tables/CostumeTables.h"
#include "tables/EventTables.h"
#include "tables/FacilityTables.h"
#include "tables/PackageTables.h"
#include "tables/ProductTables.h"
#include "tables/ReserveTables.h"
#include "tables/StageTables.h"
#include "tables/Table_Config_Setting.h"
#include "tables/Table_Item.h"
#include "tables/Table_NPC.h"
#include "tables/Table_Shop.h"
#include "tables/Table_Tutorial.h"
#include "tables/TextTables.h"

// Every table that the game loads, and the load passes that read it.
#define QB_LOADED_TABLES(X)   \
  X(Config_Setting, Both)     \
  X(Buff, Both)               \
  X(DeviceLanguage, Both)     \
  X(Facility, Both)           \
  X(FacilityUpgrade, Both)    \
  X(Item, Both)               \
  X(LocalNotification, Both)  \
  X(NPC, First)               \
  X(OfflineReward, Both)      \
  X(Package, Both)            \
  X(RewardAD, Both)           \
  X(Shop, Both)               \
  X(Stage, Both)              \
  X(Stage_Base, First)        \
  X(StartPopup, Both)         \
  X(String, Both)             \
  X(TimingPackage, First)     \
  X(Tutorial, First)          \
  X(Upgrade, Both)            \
  X(AD, Second)               \
  X(Costume, Second)          \
  X(CostumeBook, Second)      \
  X(CostumeBookClass, Second) \
  X(CostumeCombine, Second)   \
  X(CostumePart, Second)      \
  X(CostumeUpgrade, Second)   \
  X(EventShop, Second)        \
  X(Gacha, Second)            \
  X(GachaRatio, Second)       \
  X(Group, Second)            \
  X(GroupElement, Second)     \
  X(GroupTiming, Second)      \
  X(LangControl, Second)      \
  X(Machine, Second)          \
  X(Product, Second)          \
  X(ProductJump, Second)      \
  X(ProductPrice, Second)     \
  X(Roulette, Second)         \
  X(StageReward, Second)      \
  X(StageType, Second)        \
  X(StageUpgrade, Second)     \
  X(StepPackage, Second)      \
  X(StepPackageElement, Second)

namespace qb {

class TableHooks;

// Owns the data tables, and hands each out under its name: TableManager::Buff().Find(id). They are
// empty until they are loaded, and only read afterwards.
class TableManager : public Singleton<TableManager> {
 public:
  // The hooks must outlive the manager.
  TableManager(TableHooks& hooks, TableSources sources);
  ~TableManager();

  // The two load passes; together they read every table.
  void LoadAll(bool forceResources);
  void LoadAll_Prev(bool forceResources);

  // The version of a table of the first pass; 0 for any other name.
  int GetLastVersion(std::string_view tableName) const;

  static TableHooks& Hooks();

#define QB_DECLARE_ACCESSOR(Name, passes) static Table_##Name& Name();
  QB_LOADED_TABLES(QB_DECLARE_ACCESSOR)
#undef QB_DECLARE_ACCESSOR

 private:
  struct Tables;

  TableHooks& _hooks;
  TableSources _sources;
  std::unique_ptr<Tables> _tables;
};

// A new, empty table of every kind, loaded by the game or not; for tools.
std::vector<std::unique_ptr<TableBase>> MakeEveryTable();

}  // namespace qb
