#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

namespace qb {

class TweenRun;

// Owns and advances the running tweens. Game code starts them through Tween.
class Tweens : public Singleton<Tweens> {
 public:
  Tweens();
  ~Tweens();

  // One frame. What a callback starts takes its first step in the next.
  void Step();
  // Stops every tween without completing it.
  void KillAll();
  size_t Count() const;

 private:
  friend class Tween;

  TweenRun& Add(std::unique_ptr<TweenRun> run);
  // Hands a tween over to a sequence; null if one has it already.
  std::unique_ptr<TweenRun> Release(const TweenRun* run);
  std::vector<TweenRun*> Of(const Tracked& target) const;

  // Ended ones stay until the end of a step, so that a callback never frees its own tween.
  std::vector<std::unique_ptr<TweenRun>> _runs;
};

}  // namespace qb
