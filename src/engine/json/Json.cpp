/*
 * Builds, searches and edits JSON values. A scalar lives in _text, while arrays and objects use
 * _items and _members. The public constructors lead to the private one that takes a kind and a
 * text. Set relies on Find, so it replaces the same member that a lookup would return.
 */
#include "engine/json/Json.h"

#include <fmt/core.h>

#include <cmath>

namespace qb {
namespace {

template <class Real>
Json FromReal(Real number) {
  // Writes the shortest digits that read back as the same Real. That is why float has its own
  // path: 0.1f gives 0.1, but widened to double it would give 0.10000000149011612.
  return std::isfinite(number) ? Json::Number(fmt::format("{}", number)) : Json();
}

}  // namespace

Json::Json(Kind kind, std::string text) : _kind(kind), _text(std::move(text)) {}
Json::Json() : _kind(Kind::Null) {}
Json::Json(std::nullptr_t) : Json() {}
Json::Json(std::string text) : Json(Kind::String, std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(double number) : Json(FromReal(number)) {}
Json::Json(float number) : Json(FromReal(number)) {}

// These are defaulted here because the vector of Member needs Member complete, and Member itself
// holds a Json.
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
bool Json::operator==(const Json& other) const = default;

Json Json::Array(std::vector<Json> items) {
  Json array(Kind::Array, {});
  array._items = std::move(items);
  return array;
}

Json Json::Object() { return {Kind::Object, {}}; }

Json Json::Object(std::vector<Member> members) {
  Json object = Object();
  object._members = std::move(members);
  return object;
}

Json Json::Number(std::string digits) { return {Kind::Number, std::move(digits)}; }

std::optional<bool> Json::AsBool() const {
  if (_kind != Kind::Bool) return std::nullopt;
  return _text == "true";
}

std::optional<std::string> Json::AsString() const {
  if (!IsString()) return std::nullopt;
  return _text;
}

const Json* Json::Find(std::string_view name) const {
  // Walks from the back so that the last duplicate wins: with "a" as 1 and then 2, it finds 2.
  for (auto member = _members.rbegin(); member != _members.rend(); ++member) {
    if (member->name == name) return &member->value;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
  // Static, so the returned reference stays valid and lookups can be chained through absent
  // members.
  static const Json kAbsent;
  const Json* value = Find(name);
  return value ? *value : kAbsent;
}

Json& Json::Push(Json item) {
  // Whatever a value of another kind held is dropped here. The returned reference lasts only until
  // the array next grows.
  if (!IsArray()) *this = Array();
  return _items.emplace_back(std::move(item));
}

Json& Json::Set(std::string_view name, Json value) {
  // Find returns a const pointer, but this object is not const, so the member may be written
  // through it.
  if (const Json* held = Find(name)) return *const_cast<Json*>(held) = std::move(value);
  return Append(std::string(name), std::move(value));
}

Json& Json::Append(std::string name, Json value) {
  if (!IsObject()) *this = Object();
  return _members.emplace_back(std::move(name), std::move(value)).value;
}

}  // namespace qb
