/*
 * Gathers the mistakes of a run and finds the source line for each. The constructor reads the CSV
 * files once and maps every table row to its line; the lookups then only search that map. Attempt
 * turns the game's fatal errors and its reports of absent names into notes beside those of Expect.
 */
#include "tools/content-check/Inspection.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/Element.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "tables/Table.h"
#include "tools/table-compiler/TableCompiler.h"

namespace qb {

Place PlaceOf(const SourceLine& line) { return fmt::format("{}:{}", line.file, line.line); }

Place PlaceOf(const Node& node) {
  // Climbs towards the root and takes the nearest attribute that was written in a stage file. If
  // there is none, the node's own line serves, so the node must have a source.
  for (const Node* above = &node; above && above->source; above = above->Parent()) {
    for (const Attribute& attribute : above->source->attributes) {
      if (attribute.where.file.starts_with("content/stages/")) return PlaceOf(attribute.where);
    }
  }
  return PlaceOf(node.source->where);
}

Inspection::Inspection(std::string projectDir) : _projectDir(std::move(projectDir)) {
  for (const auto& [table, files] : ReadTableSources(_projectDir + "/content/tables")) {
    for (const CsvFile& file : files) {
      const std::string path = std::filesystem::path(file.path).lexically_relative(_projectDir);
      const auto index = std::ranges::find(file.header, "Index", &CsvCell::text);
      // Rows are keyed by the Index column, or by the first column if there is no Index.
      const auto keyColumn = index == file.header.end() ? 0 : index - file.header.begin();
      // The first entry for a key stays: the header of a table's first file, and the first of two
      // rows with one key.
      _rows.try_emplace({table, ""}, PlaceOf({path, file.header.front().line}));
      for (const CsvRow& row : file.rows) {
        _rows.try_emplace({table, row[keyColumn].text}, PlaceOf({path, row.front().line}));
      }
    }
  }
}

void Inspection::Attempt(const Place& place, const std::function<void()>& action) {
  Attempt([&](std::string_view) { return place; }, action);
}

void Inspection::Attempt(const std::function<Place(std::string_view)>& locate,
                         const std::function<void()>& action) {
  struct : Tracked {
  } listener;
  Log::Instance()->onMissing.Add(&listener, [&](std::string_view kind, std::string_view name) {
    Note(fmt::format("{}: there is no {} {}", locate(name), kind, name));
  });
  try {
    action();
  } catch (const FatalError& error) {
    // Noted just as it was thrown, without the place given to Attempt. Other exceptions pass
    // through and end the run in main.
    Note(error.what());
  }
}

Place Inspection::Row(const TableBase& table, int index) const {
  return Find(table.TableName(), std::to_string(index));
}

Place Inspection::Header(const TableBase& table) const { return Find(table.TableName(), ""); }

Place Inspection::Setting(std::string_view name) const {
  return Find("Config_Setting", std::string(name));
}

Place Inspection::Find(const std::string& table, const std::string& key) const {
  if (const auto row = _rows.find({table, key}); row != _rows.end()) return row->second;
  return key.empty() ? fmt::format("content/tables/{}.csv:1", table) : Find(table, "");
}

void Inspection::Note(std::string mistake) {
  if (std::ranges::count(_mistakes, mistake) == 0) _mistakes.push_back(std::move(mistake));
}

}  // namespace qb
