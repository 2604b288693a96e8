#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/BigInt.h"
#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"

// Declares a field of a table record, one to a line and in file order. This is the only place that
// names the field: the reader and the table compiler both find it through the overload that is
// declared here for its source line. The field starts as zero, or from the further arguments.
#define QB_COLUMN(Type, name, ...)                                           \
  static_assert(__LINE__ < kColumnLines, "too far down: split this header"); \
  template <class Visitor>                                                   \
  void VisitColumn(ColumnLine<__LINE__>, Visitor& visit) {                   \
    visit(#name, name);                                                      \
  }                                                                          \
  Type name { __VA_ARGS__ }

namespace qb {

template <int Line>
struct ColumnLine {};

// Columns are looked for in this many lines from the top of a header.
inline constexpr int kColumnLines = 160;

// Is shown the fields of a record one after the other. There is one operation for each encoding
// that a table file has.
class ColumnVisitor {
 public:
  virtual ~ColumnVisitor() = default;

  virtual void BeginColumn(std::string_view name) = 0;

  virtual void Visit(bool& value) = 0;
  virtual void Visit(std::int8_t& value) = 0;
  virtual void Visit(std::int16_t& value) = 0;
  virtual void Visit(std::int32_t& value) = 0;
  virtual void Visit(float& value) = 0;
  virtual void Visit(std::string& value) = 0;
  virtual void Visit(std::vector<std::int32_t>& value) = 0;
  virtual void Visit(std::vector<std::string>& value) = 0;
  virtual void Visit(BigInt& value) = 0;
  virtual void Visit(Color& value) = 0;
  virtual void Visit(Vec3& value) = 0;
  virtual void VisitEnum(std::int32_t& value, const std::vector<EnumMember>& members) = 0;
};

}  // namespace qb
