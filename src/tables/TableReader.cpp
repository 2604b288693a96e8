/*
 * Decodes the little-endian bytes of a table file into fields. Each read ends in ReadUnsigned,
 * which checks what is left and cuts the bytes off the front of _rest, so fields must be visited
 * in exactly the order of the file. BeginRow and BeginColumn consume nothing; they record the
 * place that Fail names. The bytes are viewed, not copied, and must outlive the reader.
 */
#include "tables/TableReader.h"

#include <bit>

#include "engine/base/Bytes.h"
#include "engine/base/Errors.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

namespace qb {
namespace {

// Reads a whole number as a spreadsheet may write it: with white space around it, commas between
// its digits, a fraction of zeros, and its sign before or after it.
std::optional<BigInt> ParseDecoratedBigInt(std::string_view text) {
  // For example, " 1,234.00-" is trimmed, its "-" moves to the front of plain, and the digits
  // before the point follow without the comma, so "-1234" is parsed.
  text = Trim(text);
  std::string plain;
  if (text.starts_with('+') || text.starts_with('-')) {
    plain += text.front();
    text.remove_prefix(1);
  } else if (text.ends_with('+') || text.ends_with('-')) {
    plain += text.back();
    text.remove_suffix(1);
  }
  const std::size_t point = text.find('.');
  // Only zeros, or nothing, may follow the point: "5." and "5.00" pass as 5, while "5.5" is
  // refused.
  if (point != text.npos && text.find_first_not_of('0', point + 1) != text.npos) return {};
  // Demands a digit first, which refuses an empty rest, a second sign, and a leading comma or
  // point.
  if (text.find_first_of("0123456789") != 0) return {};
  for (const char character : text.substr(0, point)) {
    if (character != ',') plain += character;
  }
  return ParseBigInt(plain);
}

}  // namespace

void TableReader::Fail(std::string_view cause) const {
  std::string place = _row == 0 ? "header" : fmt::format("row {}", _row);
  if (!_column.empty()) place += fmt::format(", column {}", _column);
  throw FatalError(fmt::format("table {}, {}: {}", _tableName, place, cause));
}

std::uint32_t TableReader::ReadUnsigned(std::size_t width) {
  if (_rest.size() < width) Fail("the file ends too early");
  const std::uint32_t value = FromLittleEndian(_rest.substr(0, width));
  _rest.remove_prefix(width);
  return value;
}

std::size_t TableReader::ReadLength(std::size_t limit) {
  // The length takes two bytes and is checked before the caller allocates for it.
  const std::size_t length = ReadUnsigned(2);
  if (length > limit) Fail(fmt::format("a length of {} is over the limit of {}", length, limit));
  return length;
}

std::string TableReader::ReadText() {
  // The length counts UTF-16 units, not bytes: a text of 3 units takes 2 + 6 bytes in the file.
  std::u16string units(ReadLength(kMaxTextUnits), u'\0');
  for (char16_t& unit : units) unit = static_cast<char16_t>(ReadUnsigned(2));
  return Utf16ToUtf8(units);
}

// Only 1 is true; any other byte reads as false.
void TableReader::Visit(bool& value) { value = ReadUnsigned(1) == 1; }

// The cast restores the sign: the byte 255 becomes -1.
void TableReader::Visit(std::int8_t& value) { value = static_cast<std::int8_t>(ReadUnsigned(1)); }

void TableReader::Visit(std::int16_t& value) { value = static_cast<std::int16_t>(ReadUnsigned(2)); }

void TableReader::Visit(std::int32_t& value) { value = ReadInt32(); }

void TableReader::Visit(float& value) { value = std::bit_cast<float>(ReadUnsigned(4)); }

void TableReader::Visit(std::string& value) { value = ReadText(); }

void TableReader::Visit(std::vector<std::int32_t>& value) {
  value.resize(ReadLength(kMaxIntListLength));
  for (std::int32_t& element : value) element = ReadInt32();
}

void TableReader::Visit(std::vector<std::string>& value) {
  // The count has no limit, so the list grows only as far as there are bytes for it.
  value.clear();
  for (std::size_t left = ReadUnsigned(2); left > 0; --left) value.push_back(ReadText());
}

void TableReader::Visit(BigInt& value) {
  const std::string text = ReadText();
  // An empty text means 0, but one of only white space is trimmed to nothing by the parser and
  // fails.
  const std::optional<BigInt> number = text.empty() ? BigInt(0) : ParseDecoratedBigInt(text);
  if (!number) Fail("the text is not a whole number");
  value = *number;
}

void TableReader::Visit(Color& value) {
  for (float* channel : {&value.r, &value.g, &value.b, &value.a}) Visit(*channel);
}

void TableReader::Visit(Vec3& value) {
  for (float* axis : {&value.x, &value.y, &value.z}) Visit(*axis);
}

// An enum is stored as a plain four-byte number, and one that matches no member is kept as it is.
void TableReader::VisitEnum(std::int32_t& value, const std::vector<EnumMember>&) { Visit(value); }

}  // namespace qb
