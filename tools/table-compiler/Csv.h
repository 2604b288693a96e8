#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb {

struct CsvCell {
  std::string text;
  int line = 0;
};

using CsvRow = std::vector<CsvCell>;

// A source file of a table. Every row has as many cells as the header.
struct CsvFile {
  std::string path;
  CsvRow header;
  std::vector<CsvRow> rows;
};

// Skips blank lines and those that begin with '#', and trims the cells that are not quoted. Throws
// ContentError.
CsvFile ParseCsv(const std::string& path, std::string_view text);

}  // namespace qb
