/*
 * Chooses between the packaged and the cached copy of a table and turns its bytes into rows. Load
 * calls Clear, compares the versions that head the two files, and hands the chosen bytes to
 * LoadFromStream, which has the subclass fill and store each row through ReadRow. The functions
 * that Load calls do not clear, so in a keyed table a row that is already present counts as a
 * repeated key.
 */
#include "tables/Table.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "tables/TableReader.h"

namespace qb {
namespace {

std::optional<std::string> PackagedBytes(const TableSources& sources, const std::string& name) {
  return sources.resources("Table/" + name);
}

std::optional<std::string> CachedBytes(const TableSources& sources, const std::string& name) {
  return sources.cache ? sources.cache("Table/" + name + ".txt") : std::nullopt;
}

}  // namespace

void TableBase::Load(const TableSources& sources, bool forceResources) {
  Clear();
  if (!forceResources && GetLastVersion(sources).storage == StorageType::File) {
    LoadFromFile(sources);
  } else {
    LoadFromResources(sources);
  }
}

bool TableBase::LoadFromResources(const TableSources& sources) {
  const std::optional<std::string> bytes = PackagedBytes(sources, _name);
  if (!bytes) {
    Log::Warning(fmt::format("cannot read Table/{}; the table is left empty", _name));
    Log::Missing("table", _name);
  }
  return bytes && LoadFromStream(*bytes);
}

bool TableBase::LoadFromFile(const TableSources& sources) {
  const std::optional<std::string> bytes = CachedBytes(sources, _name);
  return bytes && LoadFromStream(*bytes);
}

bool TableBase::LoadFromStream(std::string_view bytes) {
  TableReader reader(_name, bytes);
  reader.ReadInt32();  // the version
  const int statedCount = reader.ReadInt32();
  reader.ReadInt32();  // unused

  // A table without key columns is one record whatever the header states: a count of 0 or of 5
  // still reads exactly one row.
  const int rowCount = KeyColumnCount() == 0 ? 1 : statedCount;
  for (int row = 0; row < rowCount; ++row) {
    reader.BeginRow();
    if (ReadRow(reader)) continue;
    // In a table with two keys, a repeated pair only ends the reading.
    if (KeyColumnCount() > 1) return false;
    // Names the key column for the message, since the reader still stands at the row's last
    // column.
    reader.BeginColumn("Index");
    reader.Fail("an earlier row has the same key");
  }
  return true;
}

TableVersion TableBase::GetLastVersion(const TableSources& sources) const {
  const auto versionOf = [this](const std::optional<std::string>& bytes) {
    // A missing file counts as version 0, so a cached copy needs a version above 0 to be chosen.
    return bytes ? TableReader(_name, *bytes).ReadInt32() : 0;
  };
  const int packaged = versionOf(PackagedBytes(sources, _name));
  const int cached = versionOf(CachedBytes(sources, _name));
  if (packaged < cached) return {cached, StorageType::File};
  return {packaged, StorageType::Resources};
}

}  // namespace qb
