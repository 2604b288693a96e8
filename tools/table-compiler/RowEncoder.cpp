/*
 * Encodes one CSV row as little-endian bytes in the order in which the columns are visited, not
 * the order of the header. BeginColumn picks the cell by name, and the Visit that follows appends
 * its bytes; the argument of a Visit only selects the overload and its value is not read. Cells
 * leave the map as columns claim them, so what remains after the last column is what no column
 * knows.
 */
#include "tools/table-compiler/RowEncoder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/base/Bytes.h"
#include "engine/base/Errors.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "tables/TableReader.h"

namespace qb {

// The map's keys are views into the header's text, so the file must outlive the encoder. The row
// is copied and must not be longer than the header.
RowEncoder::RowEncoder(const CsvFile& file, const CsvRow& row) : _file(file) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    const CsvCell& name = file.header[i];
    if (!_unusedCells.emplace(name.text, row[i]).second) {
      throw ContentError(file.path, name.line, fmt::format("column {}: named twice", name.text));
    }
  }
}

void RowEncoder::CheckEveryCellUsed() const {
  // Walks the header rather than the map, so that the leftmost unknown column is reported and not
  // the alphabetically first.
  for (const CsvCell& name : _file.header) {
    if (!_unusedCells.contains(name.text)) continue;
    throw ContentError(_file.path, name.line,
                       fmt::format("column {}: the table has no such column", name.text));
  }
}

void RowEncoder::BeginColumn(std::string_view name) {
  _column = name;
  // Extracting the cell marks it as used. A column the file lacks gets a cell with empty text,
  // which the visits encode as zeros or as a length of zero.
  const auto found = _unusedCells.extract(name);
  _cell = found ? found.mapped() : CsvCell{};
}

void RowEncoder::Fail(std::string_view cause) const {
  throw ContentError(_file.path, _cell.line, fmt::format("column {}: {}", _column, cause));
}

std::vector<std::string_view> RowEncoder::Elements() const {
  return _cell.text.empty() ? std::vector<std::string_view>() : Split(_cell.text, '|');
}

float RowEncoder::ToFloat(std::string_view text) const {
  const std::optional<float> value = text.empty() ? 0 : ParseNumber<float>(text);
  // Infinity and NaN are refused along with text that does not parse.
  if (!value || !std::isfinite(*value)) Fail(fmt::format("'{}' is not a number", text));
  return *value;
}

std::string RowEncoder::Unescape(std::string_view text) const {
  std::string plain;
  while (!text.empty()) {
    const bool isEscape = text.starts_with('\\');
    if (isEscape && !text.starts_with("\\n") && !text.starts_with("\\\\")) {
      Fail("a backslash must be followed by n or by another backslash");
    }
    // Pairs are consumed from the left, so two backslashes and an n give one backslash and the
    // letter n, not a line break.
    plain += text.starts_with("\\n") ? '\n' : text.front();
    text.remove_prefix(isEscape ? 2 : 1);
  }
  return plain;
}

template <class Integer>
void RowEncoder::PutInteger(std::string_view text) {
  using Limits = std::numeric_limits<Integer>;
  const std::optional<Integer> value = text.empty() ? Integer{} : ParseNumber<Integer>(text);
  if (!value) {
    Fail(fmt::format("'{}' is not a whole number from {} to {}", text, Limits::min(),
                     Limits::max()));
  }
  // Negative numbers wrap to 32 bits and only the low bytes are kept: -2 is FE as one byte and FE
  // FF as two.
  AppendLittleEndian(_bytes, static_cast<std::uint32_t>(*value), sizeof(Integer));
}

void RowEncoder::PutFloat(float value) {
  AppendLittleEndian(_bytes, std::bit_cast<std::uint32_t>(value), 4);
}

void RowEncoder::PutLength(std::size_t length, std::size_t limit) {
  // The length takes two bytes, so no caller may pass a limit above 65535.
  if (length > limit) Fail(fmt::format("too long: {} where {} is the most", length, limit));
  AppendLittleEndian(_bytes, static_cast<std::uint32_t>(length), 2);
}

void RowEncoder::PutText(std::string_view text) {
  const std::string plain = Unescape(text);
  const std::u16string units = Utf8ToUtf16(plain);
  // Malformed input does not survive the trip to UTF-16 and back unchanged, which is how it is
  // detected.
  if (Utf16ToUtf8(units) != plain) Fail("the text is not UTF-8");
  // Counts UTF-16 units, not bytes or characters: é counts as one, a character above U+FFFF as
  // two.
  PutLength(units.size(), kMaxTextUnits);
  for (const char16_t unit : units) AppendLittleEndian(_bytes, unit, 2);
}

void RowEncoder::Visit(bool&) {
  const std::string& text = _cell.text;
  const bool isTrue = text == "true" || text == "TRUE" || text == "1";
  const bool isFalse = text == "false" || text == "FALSE" || text == "0" || text.empty();
  if (!isTrue && !isFalse) Fail(fmt::format("'{}' is neither true nor false", text));
  AppendLittleEndian(_bytes, isTrue, 1);
}

void RowEncoder::Visit(std::int8_t&) { PutInteger<std::int8_t>(_cell.text); }

void RowEncoder::Visit(std::int16_t&) { PutInteger<std::int16_t>(_cell.text); }

void RowEncoder::Visit(std::int32_t&) { PutInteger<std::int32_t>(_cell.text); }

void RowEncoder::Visit(std::vector<std::int32_t>&) {
  const std::vector<std::string_view> elements = Elements();
  PutLength(elements.size(), kMaxIntListLength);
  for (const std::string_view element : elements) PutInteger<std::int32_t>(element);
}

void RowEncoder::Visit(std::vector<std::string>&) {
  // Elements are split before escapes are resolved, and there is no escape for the bar, so an
  // element cannot contain one.
  const std::vector<std::string_view> elements = Elements();
  PutLength(elements.size(), std::numeric_limits<std::uint16_t>::max());
  for (const std::string_view element : elements) PutText(element);
}

void RowEncoder::Visit(BigInt&) {
  // Parsing only validates; the number is stored as the text of its cell, and an empty cell as an
  // empty text.
  if (!_cell.text.empty() && !ParseBigInt(_cell.text)) {
    Fail(fmt::format("'{}' is not a whole number", _cell.text));
  }
  PutText(_cell.text);
}

void RowEncoder::Visit(Color&) {
  const std::optional<Color> color =
      _cell.text.empty() ? Color{0, 0, 0, 0} : Color::Parse(_cell.text);
  if (!color) Fail(fmt::format("'{}' is not a colour such as #E8604C", _cell.text));
  for (const float channel : {color->r, color->g, color->b, color->a}) PutFloat(channel);
}

void RowEncoder::Visit(Vec3&) {
  std::vector<std::string_view> axes = Elements();
  // Three empty axes each become 0 in ToFloat.
  if (axes.empty()) axes.resize(3);
  if (axes.size() != 3) Fail(fmt::format("'{}' is not a vector such as 0|1.5|0", _cell.text));
  for (const std::string_view axis : axes) PutFloat(ToFloat(axis));
}

void RowEncoder::VisitEnum(std::int32_t&, const std::vector<EnumMember>& members) {
  if (_cell.text.empty()) return AppendLittleEndian(_bytes, 0, 4);
  std::vector<std::string_view> names;
  for (const EnumMember& member : members) {
    // The name must match exactly, including its case. The names passed over are collected only
    // for the error message.
    if (member.name == _cell.text) return AppendLittleEndian(_bytes, member.value, 4);
    names.push_back(member.name);
  }
  Fail(fmt::format("'{}' is none of {}", _cell.text, fmt::join(names, ", ")));
}

}  // namespace qb
