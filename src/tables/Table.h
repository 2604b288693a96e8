#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "tables/Column.h"

namespace qb {

// Where table files come from. Each function gives the bytes at an address, or nothing.
struct TableSources {
  using Read = std::function<std::optional<std::string>(const std::string& address)>;

  Read resources;  // the game's assets, asked for "Table/<Name>"
  Read cache;      // optional: a folder of newer copies, asked for "Table/<Name>.txt"
};

enum class StorageType { Resources = 1, File = 2 };

struct TableVersion {
  int version;
  StorageType storage;
};

// What all data tables share: choosing a file and reading its rows. A malformed file throws a
// FatalError that names the table, the row and the cause.
class TableBase {
 public:
  explicit TableBase(std::string_view name) : _name(name) {}
  virtual ~TableBase() = default;

  const std::string& TableName() const { return _name; }

  // Replaces the rows with those of the packaged file or, unless that is forced, of a cached copy
  // with a higher version. Without a file the table is left empty.
  void Load(const TableSources& sources, bool forceResources);
  // These three add to the rows. They are false when there is no file, or reading stopped early.
  bool LoadFromResources(const TableSources& sources);
  bool LoadFromFile(const TableSources& sources);
  bool LoadFromStream(std::string_view bytes);
  // The newer of the two files; the packaged one when they are equal.
  TableVersion GetLastVersion(const TableSources& sources) const;

  // How many of the leading columns make up a row's key. With none, the table is a single row.
  virtual int KeyColumnCount() const = 0;
  // Shows the columns of a row that belongs to no table.
  virtual void VisitBlankRow(ColumnVisitor& visitor) const = 0;

 protected:
  virtual void Clear() = 0;
  // Has the reader fill a row, and stores it. False when its key is taken.
  virtual bool ReadRow(ColumnVisitor& reader) = 0;

 private:
  std::string _name;
};

// Shows every column of a record, in file order. It is compiled once, in Records.cpp.
template <class Row>
void VisitColumns(Row& row, ColumnVisitor& visitor);

// A table of one kind of record, however it is keyed.
template <class Record>
class RecordTable : public TableBase {
 public:
  using Row = Record;
  using TableBase::TableBase;

  // Appends a row, unless its key is taken. Only loading and tests add rows.
  virtual bool Add(const Row& row) = 0;

  void VisitBlankRow(ColumnVisitor& visitor) const final {
    Row row;
    VisitColumns(row, visitor);
  }

 protected:
  // What a lookup answers when it finds nothing.
  static const Row& ZeroRow() {
    static const Row zero;
    return zero;
  }

 private:
  bool ReadRow(ColumnVisitor& reader) final {
    Row row;
    VisitColumns(row, reader);
    return Add(row);
  }
};

// The usual table: rows keyed by their Index and walked in file order. A reference to a row lasts
// until the table is loaded again.
template <class Row>
class Table : public RecordTable<Row> {
 public:
  using RecordTable<Row>::RecordTable;

  // The all-zero record when there is no such row.
  const Row& Find(int key) const {
    const Row* row = mapTable.Find(key);
    return row ? *row : this->ZeroRow();
  }

  bool Add(const Row& row) override {
    if (mapTable.Contains(row.Index)) return false;
    mapTable[row.Index] = row;
    return true;
  }
  int KeyColumnCount() const final { return 1; }

  OrderedMap<int, Row> mapTable;

 protected:
  void Clear() override { mapTable.clear(); }

  template <class Test>
  const Row& First(Test test) const {
    for (const auto& [index, row] : mapTable) {
      if (test(row)) return row;
    }
    return this->ZeroRow();
  }

  template <class Test>
  std::vector<Row> Where(Test test) const {
    std::vector<Row> rows;
    for (const auto& [index, row] : mapTable) {
      if (test(row)) rows.push_back(row);
    }
    return rows;
  }
};

// A table that also caches its rows in lists, by a column or a member function of the record.
template <class Row, auto GroupOf>
class GroupedTable : public Table<Row> {
 public:
  using GroupKey = std::decay_t<std::invoke_result_t<decltype(GroupOf), const Row&>>;
  using Table<Row>::Table;

  bool Add(const Row& row) final {
    if (!Table<Row>::Add(row)) return false;
    _groups[std::invoke(GroupOf, row)].push_back(row);
    return true;
  }

 protected:
  const OrderedMap<GroupKey, std::vector<Row>>& Groups() const { return _groups; }

  // In file order; empty when no row has the key.
  const std::vector<Row>& RowsOf(const GroupKey& key) const {
    static const std::vector<Row> none;
    const std::vector<Row>* rows = _groups.Find(key);
    return rows ? *rows : none;
  }

 private:
  void Clear() final {
    Table<Row>::Clear();
    _groups.clear();
  }

  OrderedMap<GroupKey, std::vector<Row>> _groups;
};

// A table whose rows are keyed by their Index and, within that, by their second column.
template <class Row, int Row::* InnerKey>
class TwoLevelTable : public RecordTable<Row> {
 public:
  using RecordTable<Row>::RecordTable;

  // Null when no row has that Index.
  const OrderedMap<int, Row>* Find(int key1) const { return mapTable.Find(key1); }

  // The all-zero record when there is no such row.
  const Row& Find(int key1, int key2) const {
    const OrderedMap<int, Row>* rows = Find(key1);
    const Row* row = rows ? rows->Find(key2) : nullptr;
    return row ? *row : this->ZeroRow();
  }

  bool Add(const Row& row) final {
    OrderedMap<int, Row>& rows = mapTable[row.Index];
    if (rows.Contains(row.*InnerKey)) return false;
    rows[row.*InnerKey] = row;
    return true;
  }
  int KeyColumnCount() const final { return 2; }

  OrderedMap<int, OrderedMap<int, Row>> mapTable;

 private:
  void Clear() final { mapTable.clear(); }
};

}  // namespace qb
