/*
 * Moves one tween along its own clock. Step counts a frame and Complete jumps to an infinite time,
 * and both go through Seek, which applies the change, passes the time on to the parts and then
 * calls back.
 */
#include "engine/tween/TweenRun.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Routine.h"

namespace qb {

TweenRun::TweenRun(const Tracked& target, float seconds, std::function<void(float)> apply)
    : _target(&target),
      _targetLife(target.GetLifeline()),
      _seconds(std::max(seconds, 0.0f)),
      _apply(std::move(apply)) {}

bool TweenRun::IsOver() const {
  return _hasEnded || !_targetLife.IsAlive() || onUpdate.IsOrphaned() || onComplete.IsOrphaned();
}

// Multiplying the frame count keeps rounding errors from adding up.
void TweenRun::Step() { Seek(static_cast<float>(++_frames) * kFrameTime); }

void TweenRun::Complete() { Seek(std::numeric_limits<float>::infinity()); }

void TweenRun::Append(std::unique_ptr<TweenRun> part) {
  // Appending parts of 0.2 s and 0.3 s starts them at 0 and 0.2; joining one of 0.4 s then starts
  // it at 0.2 too, and the whole lasts 0.6 s.
  _lastAppendTime = _seconds;
  Join(std::move(part));
}

void TweenRun::Join(std::unique_ptr<TweenRun> part) {
  part->delay += _lastAppendTime;
  _seconds = std::max(_seconds, part->delay + part->_seconds);
  _parts.push_back(std::move(part));
}

// Any callback on the way may complete or kill this very tween, hence the repeated question.
void TweenRun::Seek(float time) {
  const float elapsed = time - delay;
  if (IsOver() || elapsed < -kTimeSlack) return;

  const bool isAtEnd = elapsed >= _seconds - kTimeSlack;
  if (_apply) _apply(isAtEnd ? 1 : Eased(ease, elapsed / _seconds));
  for (size_t i = 0; i < _parts.size() && !IsOver(); ++i) {
    isAtEnd ? _parts[i]->Complete() : _parts[i]->Seek(elapsed);
  }
  if (IsOver()) return;

  // Set before the callbacks, so that a Complete from inside one returns at once instead of
  // running them again.
  _hasEnded = isAtEnd;
  if (onUpdate.call) onUpdate.call();
  if (isAtEnd && onComplete.call && !onComplete.IsOrphaned()) onComplete.call();
}

}  // namespace qb
