#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/tween/Ease.h"

namespace qb {

// What a Tween stands for: its clock, its change, its callbacks and, for a sequence, its parts.
class TweenRun : public Tracked {
 public:
  struct OwnedCallback {
    Lifeline owner;
    std::function<void()> call;

    bool IsOrphaned() const { return call && !owner.IsAlive(); }
  };

  // `apply` is given the eased share of the way, and may be empty.
  TweenRun(const Tracked& target, float seconds, std::function<void(float)> apply);

  bool IsOver() const;
  bool IsOf(const Tracked& target) const { return &target == _target && !IsOver(); }

  void Step();
  void Complete();
  void Kill() { _hasEnded = true; }

  void Append(std::unique_ptr<TweenRun> part);
  void Join(std::unique_ptr<TweenRun> part);

  Ease ease = Ease::Unset;
  float delay = 0;
  OwnedCallback onUpdate;
  OwnedCallback onComplete;

 private:
  void Seek(float time);

  const Tracked* _target;
  Lifeline _targetLife;
  float _seconds;
  std::function<void(float)> _apply;
  // Each with its place in the sequence added to its delay.
  std::vector<std::unique_ptr<TweenRun>> _parts;
  float _lastAppendTime = 0;
  int _frames = 0;
  bool _hasEnded = false;
};

}  // namespace qb
