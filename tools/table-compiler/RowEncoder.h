#pragma once

#include <map>
#include <string>

#include "tables/Column.h"
#include "tools/table-compiler/Csv.h"

namespace qb {

// Turns the cells of one row into the bytes of a table file, as a record shows it its columns. A
// column without a cell, or with an empty one, is zero. Throws ContentError.
class RowEncoder : public ColumnVisitor {
 public:
  RowEncoder(const CsvFile& file, const CsvRow& row);

  const std::string& Bytes() const { return _bytes; }
  // Fails on a cell that no column has asked for.
  void CheckEveryCellUsed() const;

  void BeginColumn(std::string_view name) override;
  void Visit(bool&) override;
  void Visit(std::int8_t&) override;
  void Visit(std::int16_t&) override;
  void Visit(std::int32_t&) override;
  void Visit(float&) override { PutFloat(ToFloat(_cell.text)); }
  void Visit(std::string&) override { PutText(_cell.text); }
  void Visit(std::vector<std::int32_t>&) override;
  void Visit(std::vector<std::string>&) override;
  void Visit(BigInt&) override;
  void Visit(Color&) override;
  void Visit(Vec3&) override;
  void VisitEnum(std::int32_t&, const std::vector<EnumMember>& members) override;

 private:
  [[noreturn]] void Fail(std::string_view cause) const;
  std::vector<std::string_view> Elements() const;
  float ToFloat(std::string_view text) const;
  std::string Unescape(std::string_view text) const;

  template <class Integer>
  void PutInteger(std::string_view text);
  void PutFloat(float value);
  void PutLength(std::size_t length, std::size_t limit);
  void PutText(std::string_view text);

  const CsvFile& _file;
  std::map<std::string_view, CsvCell> _unusedCells;
  std::string_view _column;
  CsvCell _cell;
  std::string _bytes;
};

}  // namespace qb
