/*
 * Parses comma-separated text into a header and rows whose cells remember their line, so that
 * later errors can name it. The text is cut into lines first and each line is then consumed cell
 * by cell from the front, which is why a quoted cell cannot span lines. The first line with
 * content becomes the header that sets the width of the rows after it.
 */
#include "tools/table-compiler/Csv.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "engine/base/Errors.h"
#include "engine/base/Strings.h"

namespace qb {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Takes a cell off the front of a line, up to its comma. Nothing when its quotes are wrong.
std::optional<std::string> TakeCell(std::string_view& rest) {
  rest = Trim(rest);
  if (!rest.starts_with('"')) {
    const std::string_view cell = rest.substr(0, rest.find(','));
    rest.remove_prefix(cell.size());
    return std::string(Trim(cell));
  }
  std::string cell;
  for (;;) {
    const std::size_t quote = rest.find('"', 1);
    if (quote == rest.npos) return std::nullopt;
    cell += rest.substr(1, quote - 1);
    rest.remove_prefix(quote + 1);
    if (!rest.starts_with('"')) break;
    // A doubled quote stands for one. In "a""b" the first round takes a, and the second quote of
    // the pair stays in front to serve as the opening quote of the next round, which adds b.
    cell += '"';
  }
  rest = Trim(rest);
  if (!rest.empty() && !rest.starts_with(',')) return std::nullopt;
  return cell;
}

CsvRow ParseRow(const std::string& path, int line, std::string_view rest) {
  CsvRow row;
  for (;;) {
    std::optional<std::string> cell = TakeCell(rest);
    if (!cell) {
      throw ContentError(
          path, line,
          fmt::format("column {}: a quoted cell must end in a quote, on the same line",
                      row.size() + 1));
    }
    row.push_back({std::move(*cell), line});
    if (rest.empty()) return row;
    // Drops the comma and goes round again even if nothing follows it, so a line of 1, has two
    // cells, the second empty.
    rest.remove_prefix(1);
  }
}

}  // namespace

CsvFile ParseCsv(const std::string& path, std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  CsvFile file{path};
  int line = 0;
  for (const std::string_view content : Split(text, '\n')) {
    ++line;
    if (content.empty() || content.starts_with('#')) continue;
    CsvRow row = ParseRow(path, line, content);
    if (file.header.empty()) {
      file.header = std::move(row);
    } else if (row.size() == file.header.size()) {
      file.rows.push_back(std::move(row));
    } else {
      throw ContentError(
          path, line,
          fmt::format("{} cells under a header of {} (a text with a comma needs quotes)",
                      row.size(), file.header.size()));
    }
  }
  if (file.header.empty()) throw ContentError(path, 1, "there is no header row");
  return file;
}

}  // namespace qb
