#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/BigInt.h"
#include "engine/base/Enum.h"
#include "engine/json/Json.h"
#include "save/SaveTypes.h"

// How each type of saved value looks in JSON; not for use outside this folder.
namespace qb {

// A saved text that is not JSON, or not the JSON that belongs there.
class ShapeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// These throw ShapeError. Null passes for an empty collection or text.
Json ParseSavedText(std::string_view text);
void RequireShape(bool isMet, const char* expected);
const std::vector<Json>& ItemsOf(const Json& array);
const std::vector<Json::Member>& MembersOf(const Json& object);

Json EncodeValue(bool value);
Json EncodeValue(int value);
Json EncodeValue(std::int64_t ticks);
Json EncodeValue(const BigInt& value);
Json EncodeValue(const std::string& value);
Json EncodeValue(const LogParams& value);
void DecodeValue(const Json& json, bool& value);
void DecodeValue(const Json& json, int& value);
void DecodeValue(const Json& json, std::int64_t& ticks);
void DecodeValue(const Json& json, BigInt& value);
void DecodeValue(const Json& json, std::string& value);
void DecodeValue(const Json& json, LogParams& value);

// Specialise it for a plain struct, as a tuple of (name, pointer to member) pairs, to save it as an
// object with those members.
template <class Plain>
inline constexpr auto kSavedMembers = nullptr;

template <class First, class Second>
inline constexpr auto kSavedMembers<std::pair<First, Second>> =
    std::tuple{std::pair{"Item1", &std::pair<First, Second>::first},
               std::pair{"Item2", &std::pair<First, Second>::second}};

template <class Value>
concept SavedStruct = !std::is_null_pointer_v<decltype(kSavedMembers<Value>)>;

// A map's keys are decimal numbers, or the names of an enum's members.
template <class Key>
std::string EncodeKey(Key key) {
  if constexpr (NamedEnum<Key>) {
    if (const std::string_view name = EnumName(key); !name.empty()) return std::string(name);
  }
  return std::to_string(static_cast<int>(key));
}

template <class Key>
Key DecodeKey(std::string_view name) {
  if constexpr (NamedEnum<Key>) {
    if (const std::optional<Key> key = ParseEnum<Key>(name)) return *key;
  }
  const std::optional<int> number = ParseNumber<int>(name);
  RequireShape(number.has_value(), "a known member name");
  return static_cast<Key>(*number);
}

// The templates call each other, so they are declared ahead.
template <class Item>
Json EncodeValue(const std::vector<Item>& list);
template <class Item>
void DecodeValue(const Json& json, std::vector<Item>& list);
template <class Key, class Value>
Json EncodeValue(const std::map<Key, Value>& map);
template <class Key, class Value>
void DecodeValue(const Json& json, std::map<Key, Value>& map);

template <NamedEnum Enum>
Json EncodeValue(Enum value) {
  return static_cast<int>(value);
}

template <NamedEnum Enum>
void DecodeValue(const Json& json, Enum& value) {
  int number = 0;
  DecodeValue(json, number);
  value = static_cast<Enum>(number);
}

template <SavedStruct Plain>
Json EncodeValue(const Plain& plain) {
  Json object;
  std::apply(
      [&](auto... member) {
        (object.Append(member.first, EncodeValue(plain.*member.second)), ...);
      },
      kSavedMembers<Plain>);
  return object;
}

template <SavedStruct Plain>
void DecodeValue(const Json& json, Plain& plain) {
  RequireShape(json.IsObject(), "an object");
  const auto decodeMember = [&](auto member) {
    if (const Json* value = json.Find(member.first)) DecodeValue(*value, plain.*member.second);
  };
  std::apply([&](auto... member) { (decodeMember(member), ...); }, kSavedMembers<Plain>);
}

template <class Item>
Json EncodeValue(const std::vector<Item>& list) {
  std::vector<Json> items;
  items.reserve(list.size());
  for (const Item& item : list) items.push_back(EncodeValue(item));
  return Json::Array(std::move(items));
}

template <class Item>
void DecodeValue(const Json& json, std::vector<Item>& list) {
  list.clear();
  for (const Json& item : ItemsOf(json)) DecodeValue(item, list.emplace_back());
}

template <class Key, class Value>
Json EncodeValue(const std::map<Key, Value>& map) {
  std::vector<Json::Member> members;
  members.reserve(map.size());
  for (const auto& [key, value] : map) members.emplace_back(EncodeKey(key), EncodeValue(value));
  return Json::Object(std::move(members));
}

template <class Key, class Value>
void DecodeValue(const Json& json, std::map<Key, Value>& map) {
  map.clear();
  for (const auto& [name, value] : MembersOf(json)) DecodeValue(value, map[DecodeKey<Key>(name)]);
}

}  // namespace qb
