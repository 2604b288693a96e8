#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Strings.h"

namespace qb {

// A JSON value. Members keep their order, and a number keeps its digits, so a long integer comes
// through exactly. Reading never throws: what is absent or of another kind reads as nothing.
//
//   Json event = Json::Object({{"name", "sale"}, {"at", Json::Array({1.5, 2})}});
//   int frames = command["frames"].AsNumber<int>().value_or(1);
class Json {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };
  struct Member;

  // Text that nests deeper than this is refused.
  static constexpr std::size_t kMaxDepth = 64;

  Json();
  Json(std::nullptr_t);
  Json(std::string text);
  Json(std::string_view text);
  Json(const char* text);
  // Infinity and NaN, which JSON cannot hold, become null.
  Json(double number);
  Json(float number);
  template <std::integral Integer>
  Json(Integer value) : Json(FromIntegral(value)) {}

  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Array(std::vector<Json> items = {});
  static Json Object();
  static Json Object(std::vector<Member> members);
  // A number that is written exactly as given; the text must be a JSON number.
  static Json Number(std::string digits);

  // Nothing, with the cause in `error`, unless the whole text is one JSON value. A number of more
  // than about 308 digits is an error.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
  // Compact, on one line.
  std::string Dump() const;

  Kind GetKind() const { return _kind; }
  bool IsNull() const { return _kind == Kind::Null; }
  bool IsNumber() const { return _kind == Kind::Number; }
  bool IsString() const { return _kind == Kind::String; }
  bool IsArray() const { return _kind == Kind::Array; }
  bool IsObject() const { return _kind == Kind::Object; }

  std::optional<bool> AsBool() const;
  std::optional<std::string> AsString() const;
  // Nothing unless the number fits the type; 1.5 does not fit an integer.
  template <class Value>
  std::optional<Value> AsNumber() const {
    return IsNumber() ? ParseNumber<Value>(_text) : std::nullopt;
  }
  // A string's characters, a number's digits, "true" or "false"; empty for the other kinds.
  const std::string& Text() const { return _text; }
  // Empty unless this is an array.
  const std::vector<Json>& Items() const { return _items; }
  // Empty unless this is an object.
  const std::vector<Member>& Members() const { return _members; }

  // The last member of that name, or null.
  const Json* Find(std::string_view name) const;
  // The same, but a member that is absent reads as a JSON null.
  const Json& operator[](std::string_view name) const;

  // Each makes this an array or an object first, if it is not one, and returns the stored value.
  Json& Push(Json item);
  Json& Set(std::string_view name, Json value);
  // Like Set, but does not look for a member to replace.
  Json& Append(std::string name, Json value);

  // Members must agree in order, and numbers digit for digit.
  bool operator==(const Json& other) const;

 private:
  Json(Kind kind, std::string text);

  template <class Integer>
  static Json FromIntegral(Integer value) {
    if constexpr (std::is_same_v<Integer, bool>) {
      return {Kind::Bool, value ? "true" : "false"};
    } else {
      return {Kind::Number, std::to_string(value)};
    }
  }

  Kind _kind;
  std::string _text;
  std::vector<Json> _items;
  std::vector<Member> _members;
};

struct Json::Member {
  std::string name;
  Json value;

  bool operator==(const Member&) const = default;
};

}  // namespace qb
