/*
 * Moves a record between its fields and its two saved forms, guided by the list that Fields()
 * returns. Reading has two phases: decoding everything into a plan of assignments, then running
 * the plan, so a ShapeError on the way leaves the fields untouched. Store and Load handle one key,
 * while ToWholeState and PlanRestore handle the whole object.
 */
#include "save/SavedRecord.h"

#include <algorithm>

#include "save/GameManager.h"
#include "save/SavedField.h"

namespace qb {
namespace {

bool IsWrapper(const std::vector<SavedField>& fields) {
  // The first field decides for all, so a key's fields must all name a member or none may. At
  // least one field must lie under the key.
  return !fields.front().storedAt.member.empty();
}

// A member that the wrapper lacks leaves its field alone, and an empty one resets it.
void PlanWrapperMember(const Json& wrapper, const SavedField& field, Assignments& plan) {
  const Json* member = wrapper.Find(field.storedAt.member);
  if (!member) return;

  std::string text;
  DecodeValue(*member, text);
  if (text.empty()) {
    field.Plan(nullptr, plan);
  } else {
    const Json value = ParseSavedText(text);
    field.Plan(&value, plan);
  }
}

Assignments PlanLoad(std::string_view text, const std::vector<SavedField>& fields) {
  Assignments plan;
  const Json json = ParseSavedText(text);
  if (IsWrapper(fields)) {
    RequireShape(json.IsObject(), "an object");
    for (const SavedField& field : fields) PlanWrapperMember(json, field, plan);
  } else {
    // Without a wrapper only the first field is read, so such a key can serve just one.
    fields.front().Plan(&json, plan);
  }
  return plan;
}

}  // namespace

Json SavedRecord::ToWholeState() {
  Json object = Json::Object();
  for (const SavedField& field : Fields()) object.Append(std::string(field.name), field.Encode());
  return object;
}

void SavedRecord::PlanRestore(const Json& object, Assignments& plan) {
  RequireShape(object.IsObject(), "an object");
  for (const SavedField& field : Fields()) field.Plan(object.Find(field.name), plan);
  // Queued behind this record's own fields, so the hook sees their new values. Load does not call
  // it.
  plan.emplace_back([this] { OnRestored(); });
}

void SavedRecord::Store(std::string_view key) {
  const std::vector<SavedField> fields = FieldsUnder(key);
  if (!IsWrapper(fields)) {
    GameManager::SavePlayerPrefs(key, fields.front().Encode().Dump());
    return;
  }

  std::vector<Json::Member> members;
  members.reserve(fields.size());
  for (const SavedField& field : fields) {
    members.emplace_back(std::string(field.storedAt.member), field.Encode().Dump());
  }
  GameManager::SavePlayerPrefs(key, Json::Object(std::move(members)).Dump());
}

bool SavedRecord::Load(std::string_view key) {
  const std::string text = GameManager::LoadPlayerPrefs(key);
  if (text.empty()) return false;

  try {
    // The plan refers to the record's fields and holds decoded values, so it outlives both the
    // SavedField list and the parsed text.
    for (const auto& assign : PlanLoad(text, FieldsUnder(key))) assign();
    return true;
  } catch (const ShapeError& error) {
    GameManager::SetAside(key, error.what());
    return false;
  }
}

std::vector<SavedField> SavedRecord::FieldsUnder(std::string_view key) {
  std::vector<SavedField> fields = Fields();
  std::erase_if(fields, [&](const SavedField& field) { return field.storedAt.key != key; });
  // The stored order can differ from the whole-state order: the advertisement counters are listed
  // with positions 3, 2, 1 and stored as 1, 2, 3.
  std::ranges::sort(fields, {}, [](const SavedField& field) { return field.storedAt.position; });
  return fields;
}

}  // namespace qb
