// Finds the columns that QB_COLUMN declared, for every record. This is kept out of the headers so
// that code which only reads tables does not pay for it.

#include <utility>

#include "tables/TableManager.h"

namespace qb {
namespace {

// Passes each column on to the visitor's operation for its type.
struct ColumnDispatcher {
  template <class Value>
  void operator()(std::string_view name, Value& value) const {
    visitor.BeginColumn(name);
    if constexpr (NamedEnum<Value>) {
      auto number = static_cast<std::int32_t>(value);
      visitor.VisitEnum(number, EnumMembers<Value>());
      value = static_cast<Value>(number);
    } else {
      visitor.Visit(value);
    }
  }

  ColumnVisitor& visitor;
};

// The worse match, taken for a line that declares no column of the record.
void VisitLine(const void*, ...) {}

template <class Row, int Line>
auto VisitLine(Row* row, ColumnLine<Line> line, ColumnDispatcher* dispatcher)
    -> decltype(row->VisitColumn(line, *dispatcher)) {
  row->VisitColumn(line, *dispatcher);
}

}  // namespace

template <class Row>
void VisitColumns(Row& row, ColumnVisitor& visitor) {
  ColumnDispatcher dispatcher{visitor};
  [&]<int... Lines>(std::integer_sequence<int, Lines...>) {
    (VisitLine(&row, ColumnLine<Lines>(), &dispatcher), ...);
  }(std::make_integer_sequence<int, kColumnLines>());
}

#define QB_INSTANTIATE(Name, passes) \
  template void VisitColumns(Table_##Name##_Data&, ColumnVisitor&);
QB_LOADED_TABLES(QB_INSTANTIATE)
QB_INSTANTIATE(Customer, Neither)
#undef QB_INSTANTIATE

}  // namespace qb
