/*
 * Owns the runs that are not part of a sequence and steps them in the order they were added.
 * Release leaves an empty slot and ended runs stay in place until the sweep at the end of Step, so
 * callbacks can add, end or release runs during the loop.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/tween/TweenRun.h"

namespace qb {

Tweens::Tweens() = default;

Tweens::~Tweens() = default;

void Tweens::Step() {
  // Runs that callbacks add wait for the next step. An index is used because adding may move the
  // vector's storage.
  for (size_t i = 0, count = _runs.size(); i < count; ++i) {
    if (TweenRun* run = _runs[i].get()) run->Step();
  }
  std::erase_if(_runs, [](const auto& run) { return !run || run->IsOver(); });
}

void Tweens::KillAll() {
  for (const auto& run : _runs) {
    if (run) run->Kill();
  }
}

size_t Tweens::Count() const {
  return static_cast<size_t>(std::count_if(_runs.begin(), _runs.end(),
                                           [](const auto& run) { return run && !run->IsOver(); }));
}

TweenRun& Tweens::Add(std::unique_ptr<TweenRun> run) { return *_runs.emplace_back(std::move(run)); }

std::unique_ptr<TweenRun> Tweens::Release(const TweenRun* run) {
  const auto place = std::find_if(_runs.rbegin(), _runs.rend(),
                                  [run](const auto& owned) { return owned.get() == run; });
  return place == _runs.rend() ? nullptr : std::move(*place);
}

// The list is a copy, so runs added while a caller walks it are not in it.
std::vector<TweenRun*> Tweens::Of(const Tracked& target) const {
  std::vector<TweenRun*> found;
  for (const auto& run : _runs) {
    if (run && run->IsOf(target)) found.push_back(run.get());
  }
  return found;
}

}  // namespace qb
