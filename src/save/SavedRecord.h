#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"

namespace qb {

class Json;
struct SavedField;

// Changes that are held back until a whole text has turned out to be sound.
using Assignments = std::vector<std::function<void()>>;

// A part of the saved state. It lists its fields once, and that list reads and writes both of its
// forms: the keys of the store, and its object in the whole-state JSON.
class SavedRecord : public Tracked {
 public:
  SavedRecord(const SavedRecord&) = delete;
  SavedRecord& operator=(const SavedRecord&) = delete;

  Json ToWholeState();
  // Plans to give every field the object's value, or its zero value where the object has none.
  // Throws ShapeError, having changed nothing.
  void PlanRestore(const Json& object, Assignments& plan);

 protected:
  SavedRecord() = default;
  ~SavedRecord() = default;

  // In the order of the whole-state JSON.
  virtual std::vector<SavedField> Fields() = 0;
  // Brings what is not saved into line with the fields that a restore has just replaced.
  virtual void OnRestored() {}

  // Rewrites one key from the fields that are stored under it.
  void Store(std::string_view key);
  // Replaces the fields that the key's text holds. False, with nothing changed, when the key is
  // absent or its text is damaged; a damaged text is set aside.
  bool Load(std::string_view key);

 private:
  std::vector<SavedField> FieldsUnder(std::string_view key);
};

}  // namespace qb
