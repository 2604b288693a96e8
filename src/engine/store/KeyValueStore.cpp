/*
 * Layers writes over a map held in memory. Set, Delete and KeepDamaged gather in _frame, which Get
 * and Keys lay over _committed. CloseFrame merges the frame into _committed and adds what changed
 * to _backlog, which WriteBacklog passes to the subclass as one batch and clears only on success.
 */
#include "engine/store/KeyValueStore.h"

#include <set>

namespace qb {
namespace {

// A disk that is full now is still full a frame later.
constexpr int kFramesBetweenRetries = 60;

}  // namespace

void KeyValueStore::Set(std::string_view key, std::string value) {
  _frame.values.insert_or_assign(std::string(key), std::move(value));
}

std::string KeyValueStore::Get(std::string_view key, std::string_view fallback) const {
  if (const auto fresh = _frame.values.find(key); fresh != _frame.values.end()) {
    // An entry without a value is a deletion, and hides what _committed still holds.
    return fresh->second ? *fresh->second : std::string(fallback);
  }
  const auto held = _committed.find(key);
  return _frame.deletesAll || held == _committed.end() ? std::string(fallback) : held->second;
}

std::vector<std::string> KeyValueStore::Keys() const {
  std::set<std::string> keys;
  if (!_frame.deletesAll) {
    for (const auto& [key, value] : _committed) keys.insert(key);
  }
  for (const auto& [key, value] : _frame.values) {
    if (value) {
      keys.insert(key);
    } else {
      keys.erase(key);
    }
  }
  return {keys.begin(), keys.end()};
}

void KeyValueStore::Delete(std::string_view key) {
  _frame.values.insert_or_assign(std::string(key), std::nullopt);
}

// This also drops the frame's earlier writes and damaged texts; later ones apply after the
// emptying.
void KeyValueStore::DeleteAll() { _frame = {.deletesAll = true}; }

void KeyValueStore::KeepDamaged(std::string_view key) {
  // Get sees this frame's writes, so call this before storing a replacement under the key.
  _frame.damaged.emplace_back(key, Get(key));
}

void KeyValueStore::Commit() {
  CloseFrame();
  if (_framesUntilRetry > 0) --_framesUntilRetry;
  // After a refusal the next try comes at the 60th commit; the writes in between join the backlog.
  if (_framesUntilRetry == 0) WriteBacklog();
}

void KeyValueStore::Rollback() { _frame = {}; }

bool KeyValueStore::Flush() {
  CloseFrame();
  const bool isWritten = WriteBacklog();
  // Sync comes first so that it runs even when the write failed.
  return Sync() && isWritten;
}

void KeyValueStore::CloseFrame() {
  if (_frame.deletesAll) {
    _committed.clear();
    _backlog = {.deletesAll = true};
  }
  for (auto& [key, value] : _frame.values) {
    if (value) {
      const auto [held, isNew] = _committed.try_emplace(key);
      // An unchanged value stays out of the backlog. A new key counts as a change whatever its
      // value.
      if (!isNew && held->second == *value) continue;
      held->second = *value;
    } else {
      _committed.erase(key);
    }
    _backlog.values.insert_or_assign(key, std::move(value));
  }
  _backlog.damaged.insert(_backlog.damaged.end(), _frame.damaged.begin(), _frame.damaged.end());
  _frame = {};
}

bool KeyValueStore::WriteBacklog() {
  if (_backlog.IsEmpty()) return true;
  const bool isWritten = Write(_backlog);
  if (isWritten) _backlog = {};
  _framesUntilRetry = isWritten ? 0 : kFramesBetweenRetries;
  return isWritten;
}

}  // namespace qb
