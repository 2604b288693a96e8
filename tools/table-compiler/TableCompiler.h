#pragma once

#include <map>
#include <string>
#include <vector>

#include "tables/Table.h"
#include "tools/table-compiler/Csv.h"

namespace qb {

// The files in a folder of tables, by table and in the order of their names.
std::map<std::string, std::vector<CsvFile>> ReadTableSources(const std::string& folder);

// The table file that holds the rows of the sources, in their order. Throws ContentError.
std::string CompileTable(const TableBase& table, const std::vector<CsvFile>& sources);

// Compiles every <Name>.csv and <Name>/*.csv of one folder into <Name> in another.
void CompileTables(const std::string& sourceFolder, const std::string& outputFolder);

}  // namespace qb
