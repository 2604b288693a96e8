/*
 * Holds one instance of each loaded table and runs the two load passes over them. The list in
 * QB_LOADED_TABLES is expanded here into the members, the choice by pass, the accessors and the
 * factory for tools, so one entry serves them all. Both passes fill the same instances, and a
 * table marked Both is read anew by each. The accessors go through Instance(), so a manager must
 * exist before they are called.
 */
#include "tables/TableManager.h"

#include <algorithm>
#include <utility>

namespace qb {
namespace {

enum class LoadPasses { First, Second, Both };

}  // namespace

struct TableManager::Tables {
// The entry's name also becomes the table's name and so its address: Buff gives a member o_Buff
// that loads "Table/Buff".
#define QB_MEMBER(Name, passes) Table_##Name o_##Name{#Name};
  QB_LOADED_TABLES(QB_MEMBER)
#undef QB_MEMBER

  std::vector<TableBase*> In(LoadPasses pass) {
    std::vector<TableBase*> tables;
    const auto consider = [&](TableBase& table, LoadPasses passes) {
      if (passes == pass || passes == LoadPasses::Both) tables.push_back(&table);
    };
#define QB_CONSIDER(Name, passes) consider(o_##Name, LoadPasses::passes);
    QB_LOADED_TABLES(QB_CONSIDER)
#undef QB_CONSIDER
    return tables;
  }
};

// The name is pasted into a type, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define QB_DEFINE_ACCESSOR(Name, passes) \
  auto TableManager::Name() -> Table_##Name& { return Instance()->_tables->o_##Name; }
// NOLINTEND(bugprone-macro-parentheses)
QB_LOADED_TABLES(QB_DEFINE_ACCESSOR)
#undef QB_DEFINE_ACCESSOR

TableManager::TableManager(TableHooks& hooks, TableSources sources)
    : _hooks(hooks), _sources(std::move(sources)), _tables(std::make_unique<Tables>()) {}

// Defined here because destroying the unique_ptr needs the complete Tables type, which the header
// only declares.
TableManager::~TableManager() = default;

void TableManager::LoadAll(bool forceResources) {
  for (TableBase* table : _tables->In(LoadPasses::First)) table->Load(_sources, forceResources);
}

// This pass reads the settings first and then goes by name, which decides the table that a fault
// is reported for when several have one.
void TableManager::LoadAll_Prev(bool forceResources) {
  std::vector<TableBase*> tables = _tables->In(LoadPasses::Second);
  std::ranges::sort(tables, {}, [](const TableBase* table) {
    // False sorts before true, so a table with no key columns comes ahead of the others.
    return std::pair(table->KeyColumnCount() != 0, table->TableName());
  });
  for (TableBase* table : tables) table->Load(_sources, forceResources);
}

int TableManager::GetLastVersion(std::string_view tableName) const {
  for (const TableBase* table : _tables->In(LoadPasses::First)) {
    // Read from the sources at each call, so it can differ from the version of the rows in memory.
    if (table->TableName() == tableName) return table->GetLastVersion(_sources).version;
  }
  return 0;
}

TableHooks& TableManager::Hooks() { return Instance()->_hooks; }

std::vector<std::unique_ptr<TableBase>> MakeEveryTable() {
  std::vector<std::unique_ptr<TableBase>> tables;
// The pass is ignored here, which lets Customer be added with a word that is no load pass.
#define QB_MAKE(Name, passes) tables.emplace_back(new Table_##Name(#Name));
  QB_LOADED_TABLES(QB_MAKE)
  QB_MAKE(Customer, Neither)
#undef QB_MAKE
  return tables;
}

}  // namespace qb
