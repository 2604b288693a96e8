#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"
#include "tools/table-compiler/Csv.h"

namespace qb {

// The table file that holds the rows of the sources, in their order. Throws ContentError.
std::string CompileTable(const TableBase& table, const std::vector<CsvFile>& sources);

// Compiles every <Name>.csv and <Name>/*.csv of one folder into <Name> in another.
void CompileTables(const std::string& sourceFolder, const std::string& outputFolder);

}  // namespace qb
