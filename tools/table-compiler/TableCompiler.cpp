/*
 * Compiles folders of CSV files into binary table files. The sources are grouped by table name,
 * each name is matched to a known table, and the table's own column visit drives a RowEncoder for
 * each row. Tables without key columns hold one row written as setting and value pairs; the others
 * join the rows of all their files and demand unique keys. Both kinds end up behind the same
 * header.
 */
#include "tools/table-compiler/TableCompiler.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/base/Bytes.h"
#include "engine/base/Errors.h"
#include "engine/base/Files.h"
#include "tables/TableManager.h"
#include "tools/table-compiler/RowEncoder.h"

namespace qb {
namespace {

constexpr std::uint32_t kFileVersion = 1;

std::string EncodeRow(const TableBase& table, const CsvFile& file, const CsvRow& row) {
  RowEncoder encoder(file, row);
  table.VisitBlankRow(encoder);
  // Must follow the visit, since it is the visit that takes the cells out of the encoder.
  encoder.CheckEveryCellUsed();
  return encoder.Bytes();
}

std::string WithHeader(std::size_t rowCount, const std::string& rows) {
  std::string bytes;
  // Twelve bytes precede the rows. For three rows they are 01 00 00 00, 03 00 00 00 and 00 00 00
  // 00.
  AppendLittleEndian(bytes, kFileVersion, 4);
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(rowCount), 4);
  AppendLittleEndian(bytes, 0, 4);
  return bytes + rows;
}

// A table of a single row is written on its side, a column to a line.
std::string CompileSingleRow(const TableBase& table, const std::vector<CsvFile>& sources) {
  const CsvFile& source = sources.front();
  if (sources.size() > 1) throw ContentError(sources[1].path, 1, "this table is a single file");
  if (source.header.size() != 2) {
    throw ContentError(source.path, source.header[0].line, "the header must be Setting,Value");
  }
  CsvFile upright{source.path};
  CsvRow values;
  for (const CsvRow& row : source.rows) {
    // Lines Speed,3 and Name,Bob become a header of Speed,Name over the row 3,Bob. Each cell keeps
    // its line, so an error still points at the setting it concerns.
    upright.header.push_back(row[0]);
    values.push_back(row[1]);
  }
  return WithHeader(1, EncodeRow(table, upright, values));
}

std::string CompileKeyedRows(const TableBase& table, const std::vector<CsvFile>& sources) {
  // The key is read off the front of the encoded row, so key columns must be visited first and
  // take four bytes each. Two of them make a key of eight bytes.
  const std::size_t keySize = table.KeyColumnCount() * sizeof(std::int32_t);
  std::map<std::string, std::string> placesByKey;
  std::string rows;
  for (const CsvFile& file : sources) {
    EncodeRow(table, file, CsvRow(file.header.size()));  // checks the header of an empty file too
    for (const CsvRow& row : file.rows) {
      const std::string bytes = EncodeRow(table, file, row);
      const int line = row.front().line;
      const auto [earlier, isNew] =
          placesByKey.emplace(bytes.substr(0, keySize), fmt::format("{}:{}", file.path, line));
      if (!isNew)
        throw ContentError(file.path, line, "column Index: repeats the key of " + earlier->second);
      rows += bytes;
    }
  }
  // Every row that got this far added one key, so the number of keys is the number of rows.
  return WithHeader(placesByKey.size(), rows);
}

}  // namespace

std::map<std::string, std::vector<CsvFile>> ReadTableSources(const std::string& folder) {
  // Directory iteration has no fixed order; the sorted set makes the order of the rows repeatable.
  std::set<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".csv") paths.insert(entry.path());
  }
  std::map<std::string, std::vector<CsvFile>> sources;
  for (const std::filesystem::path& path : paths) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw ContentError(path.string(), 1, "cannot be read");
    sources[path.lexically_relative(folder).begin()->stem()].push_back(ParseCsv(path, *text));
  }
  return sources;
}

std::string CompileTable(const TableBase& table, const std::vector<CsvFile>& sources) {
  return table.KeyColumnCount() == 0 ? CompileSingleRow(table, sources)
                                     : CompileKeyedRows(table, sources);
}

void CompileTables(const std::string& sourceFolder, const std::string& outputFolder) {
  const std::vector<std::unique_ptr<TableBase>> tables = MakeEveryTable();
  // Goes by the sources found, so a known table without any source gets no output file.
  for (const auto& [name, sources] : ReadTableSources(sourceFolder)) {
    const auto table = std::ranges::find(tables, name, &TableBase::TableName);
    if (table == tables.end()) throw ContentError(sources[0].path, 1, "there is no table " + name);
    WriteFile(fmt::format("{}/{}", outputFolder, name), CompileTable(**table, sources));
  }
}

}  // namespace qb
