#pragma once

#include <cstddef>
#include <string_view>

#include "tables/Column.h"

namespace qb {

// The most that one field of a table file may hold.
inline constexpr std::size_t kMaxTextUnits = 2048;
inline constexpr std::size_t kMaxIntListLength = 1024;

// Fills fields from the bytes of a table file (docs/tables.md has the layout). It trusts nothing in
// them: whatever is malformed throws a FatalError that says where.
class TableReader : public ColumnVisitor {
 public:
  TableReader(std::string_view tableName, std::string_view bytes)
      : _tableName(tableName), _rest(bytes) {}

  std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUnsigned(4)); }
  void BeginRow() { ++_row; }
  [[noreturn]] void Fail(std::string_view cause) const;

  void BeginColumn(std::string_view name) override { _column = name; }
  void Visit(bool& value) override;
  void Visit(std::int8_t& value) override;
  void Visit(std::int16_t& value) override;
  void Visit(std::int32_t& value) override;
  void Visit(float& value) override;
  void Visit(std::string& value) override;
  void Visit(std::vector<std::int32_t>& value) override;
  void Visit(std::vector<std::string>& value) override;
  void Visit(BigInt& value) override;
  void Visit(Color& value) override;
  void Visit(Vec3& value) override;
  void VisitEnum(std::int32_t& value, const std::vector<EnumMember>& members) override;

 private:
  std::uint32_t ReadUnsigned(std::size_t width);
  std::size_t ReadLength(std::size_t limit);
  std::string ReadText();

  std::string_view _tableName;
  std::string_view _rest;
  int _row = 0;  // counted from 1; 0 in the header
  std::string_view _column;
};

}  // namespace qb
