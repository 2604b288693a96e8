/*
 * Converts single saved values to JSON and back, and is the base on which the templates of the
 * header build lists, maps and structs. Encoding accepts whatever it is given; decoding checks the
 * shape first and throws ShapeError through RequireShape. The simple decoders assign after the
 * check, so a refused value leaves the target unchanged.
 */
#include "save/JsonCodec.h"

#include "core/DateTime.h"

namespace qb {

Json ParseSavedText(std::string_view text) {
  std::string error;
  std::optional<Json> json = Json::Parse(text, &error);
  // Adds the parser's own message, so that the error tells what stopped it.
  if (!json) throw ShapeError("not JSON " + error);
  return std::move(*json);
}

void RequireShape(bool isMet, const char* expected) {
  if (!isMet) throw ShapeError(std::string("expected ") + expected);
}

const std::vector<Json>& ItemsOf(const Json& array) {
  // Null passes as an empty list; other kinds, such as an object or a text, are refused.
  RequireShape(array.IsArray() || array.IsNull(), "an array");
  return array.Items();
}

const std::vector<Json::Member>& MembersOf(const Json& object) {
  RequireShape(object.IsObject() || object.IsNull(), "an object");
  return object.Members();
}

Json EncodeValue(bool value) { return value; }
Json EncodeValue(int value) { return value; }
Json EncodeValue(std::int64_t ticks) { return ticks; }
Json EncodeValue(const std::string& value) { return value; }

Json EncodeValue(const BigInt& value) {
  // Nearly every amount fits a machine word, which is several times quicker to print.
  return value.fits_slong_p() ? Json(value.get_si()) : Json::Number(value.get_str());
}

Json EncodeValue(const LogParams& value) {
  // Made an object from the start, so that no parameters still give an object and not null.
  Json object = Json::Object();
  for (const auto& [name, text] : value) object.Append(name, text);
  return object;
}

void DecodeValue(const Json& json, bool& value) {
  RequireShape(json.AsBool().has_value(), "true or false");
  value = *json.AsBool();
}

void DecodeValue(const Json& json, int& value) {
  const std::optional<int> number = json.AsNumber<int>();
  RequireShape(number.has_value(), "a 32-bit integer");
  value = *number;
}

// The limit is 10,000 years of 365.2425 days, which makes 3,652,425 days, and applies on both
// sides of zero. The bounds themselves are refused.
void DecodeValue(const Json& json, std::int64_t& ticks) {
  // Within this, the difference of two times cannot overflow.
  constexpr std::int64_t kTenThousandYears = 3'652'425 * kTicksPerDay;
  const std::optional<std::int64_t> number = json.AsNumber<std::int64_t>();
  RequireShape(number && *number > -kTenThousandYears && *number < kTenThousandYears, "a time");
  ticks = *number;
}

void DecodeValue(const Json& json, BigInt& value) {
  // Parsed from the digits as they stand in the text, so an amount beyond 64 bits loses nothing. A
  // number in quotes is a text and is refused.
  std::optional<BigInt> number = json.IsNumber() ? ParseBigInt(json.Text()) : std::nullopt;
  RequireShape(number.has_value(), "an integer");
  value = std::move(*number);
}

void DecodeValue(const Json& json, std::string& value) {
  RequireShape(json.IsString() || json.IsNull(), "a text");
  value = json.Text();
}

void DecodeValue(const Json& json, LogParams& value) {
  // Emptied before the check, unlike the simple values: after a ShapeError the list is empty or
  // holds the entries up to the bad one.
  value.clear();
  for (const auto& [name, text] : MembersOf(json)) {
    // Appends the name with an empty text and decodes into that text in place, which keeps the
    // order of the members.
    DecodeValue(text, value.emplace_back(name, "").second);
  }
}

}  // namespace qb
