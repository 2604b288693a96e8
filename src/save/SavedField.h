#pragma once

#include <concepts>
#include <string_view>

#include "save/JsonCodec.h"
#include "save/SavedRecord.h"

// For writing a record's list of fields; not for use outside this folder.
namespace qb {

// Where a field lies in the store. With a member name, the key holds a wrapper: an object whose
// members are strings, each the JSON text of one field. Without, the key holds that text itself.
struct StoredAt {
  std::string_view key;
  std::string_view member;
  int position = 0;  // among the wrapper's members
};

// How one type of field is written and read.
template <class Value>
struct FieldCodec {
  static Json Encode(Value& field) { return EncodeValue(field); }

  // Without any JSON the field is to become its zero value.
  static void Plan(Value& field, const Json* json, Assignments& plan) {
    Value value{};
    if (json) DecodeValue(*json, value);
    plan.push_back([&field, value = std::move(value)]() mutable { field = std::move(value); });
  }
};

// A record within a record is filled in where it stands, which keeps its listeners.
template <std::derived_from<SavedRecord> Record>
struct FieldCodec<Record> {
  static Json Encode(Record& field) { return field.ToWholeState(); }

  static void Plan(Record& field, const Json* json, Assignments& plan) {
    const Json nothing = Json::Object();
    field.PlanRestore(json ? *json : nothing, plan);
  }
};

// One field of a record, with its names in both forms.
struct SavedField {
  template <class Value>
  SavedField(std::string_view wholeStateName, Value& field, StoredAt place = {})
      : name(wholeStateName),
        storedAt(place),
        _field(&field),
        _encode([](void* held) { return FieldCodec<Value>::Encode(*static_cast<Value*>(held)); }),
        _plan([](void* held, const Json* json, Assignments& plan) {
          FieldCodec<Value>::Plan(*static_cast<Value*>(held), json, plan);
        }) {}

  // A field's second appearance in the whole-state JSON, which is written and never read.
  template <class Value>
  static SavedField Copy(std::string_view wholeStateName, Value& field) {
    SavedField copy(wholeStateName, field);
    copy._plan = [](void*, const Json*, Assignments&) {};
    return copy;
  }

  Json Encode() const { return _encode(_field); }
  void Plan(const Json* json, Assignments& plan) const { _plan(_field, json, plan); }

  std::string_view name;
  StoredAt storedAt;

 private:
  void* _field;
  Json (*_encode)(void*);
  void (*_plan)(void*, const Json*, Assignments&);
};

}  // namespace qb
