#pragma once

#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/tween/Ease.h"

namespace qb {

class Node;
class TweenRun;

// A change over time, which starts by itself:
//
//   Tween::LocalMove(node, slot, 0.2f).SetEase(Ease::OutBack).OnComplete(this, [this] { Land(); });
//
// It sets out from wherever its target is when it takes its first step, and goes on while the
// target is inactive. It dies, without calling back, with its target or with the owner of one of
// its callbacks. A Tween is only a handle: keep it or drop it, and use it after the end if you
// like.
class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;

  // The forms that take a Vec2 leave the depth alone.
  static Tween Move(Node& node, Vec3 to, float seconds);
  static Tween Move(Node& node, Vec2 to, float seconds);
  static Tween LocalMove(Node& node, Vec3 to, float seconds);
  static Tween LocalMove(Node& node, Vec2 to, float seconds);
  // One arc that rises `height` above the straight way.
  static Tween LocalJump(Node& node, Vec3 to, float height, float seconds);
  // A Catmull-Rom curve from where the node is through the points, at an even pace.
  static Tween LocalPath(Node& node, std::vector<Vec3> points, float seconds);
  static Tween Scale(Node& node, Vec2 to, float seconds);
  static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec2(to), seconds); }
  static Tween Rotate(Node& node, float toDegrees, float seconds);

  // Changes a field of the target: Tween::To(*sprite, sprite->color.a, 0, 0.5f) is a fade.
  static Tween To(const Tracked& target, float& field, float to, float seconds);
  // Hands each value to a setter.
  static Tween Value(const Tracked& target, float from, float to, float seconds,
                     std::function<void(float)> set);
  // Changes nothing; for its OnComplete.
  static Tween Delay(const Tracked& target, float seconds);
  // An empty row of tweens, to be filled at once with Append and Join. Its parts are completed and
  // killed only with it, by its own target.
  static Tween Sequence(const Tracked& target) { return Delay(target, 0); }

  // A node and each of its components are different targets. Tweens that the callbacks start are
  // left running.
  static void CompleteAll(const Tracked& target);
  static void KillAll(const Tracked& target);
  static bool IsTweening(const Tracked& target);

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // After every step, the last included.
  Tween OnUpdate(const Tracked* owner, Callback callback) const;
  Tween OnComplete(const Tracked* owner, Callback callback) const;

  // After everything so far.
  Tween Append(const Tween& part) const;
  // Together with the part that was appended last.
  Tween Join(const Tween& part) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(const Tracked* owner, Callback callback) const;

  bool IsPlaying() const;
  // Jumps to the end and runs the callbacks.
  void Complete() const;
  // Stops where it is, without them.
  void Kill() const;

 private:
  static Tween Start(const Tracked& target, float seconds, std::function<void(float)> apply);

  TweenRun* Run() const;

  // Held as its base, so that this header needs no more than the name.
  Ref<Tracked> _run;
};

}  // namespace qb
