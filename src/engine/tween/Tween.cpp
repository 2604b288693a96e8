/*
 * Builds tweens and steers them through handles. Each kind of tween wraps its change in a function
 * of the eased share, which Start packs into a TweenRun that Tweens owns; the handle keeps only a
 * Ref to it. Setters and sequence calls reach the run through that Ref, leave it alone once it is
 * over, and return a handle so that calls can be chained. The calls for a whole target ask Tweens
 * for its runs instead.
 */
#include "engine/tween/Tween.h"

#include <optional>

#include "engine/scene/Node.h"
#include "engine/tween/Spline.h"
#include "engine/tween/TweenRun.h"
#include "engine/tween/Tweens.h"

namespace qb {
namespace {

// A change from what `get` answers at the first step.
template <class T, class Get, class Set>
auto Toward(T to, Get get, Set set) {
  return [=, get = std::move(get), set = std::move(set),
          from = std::optional<T>()](float share) mutable {
    // Read at the first step and not at creation, so a delayed or appended tween sets out from
    // where the earlier ones left its target.
    if (!from) from = get();
    set(share == 1 ? to : glm::mix(*from, to, share));
  };
}

// With a Vec2 the start is cut to x and y too, so that both ends of the mix have one type.
template <class Point>
auto TowardPosition(Node& node, Point to) {
  return Toward(
      to, [&node] { return Point(node.Position()); }, [&node](Point at) { node.SetPosition(at); });
}

template <class Point>
auto TowardLocalPosition(Node& node, Point to) {
  return Toward(
      to, [&node] { return Point(node.LocalPosition()); },
      [&node](Point at) { node.SetLocalPosition(at); });
}

}  // namespace

Tween Tween::Start(const Tracked& target, float seconds, std::function<void(float)> apply) {
  Tween tween;
  // Nothing is applied yet; the first change comes when Tweens steps the run.
  tween._run =
      &Tweens::Instance()->Add(std::make_unique<TweenRun>(target, seconds, std::move(apply)));
  return tween;
}

// The cast holds because Start alone fills _run, with a TweenRun.
TweenRun* Tween::Run() const { return static_cast<TweenRun*>(_run.Get()); }

Tween Tween::Move(Node& node, Vec3 to, float seconds) {
  return Start(node, seconds, TowardPosition(node, to));
}

Tween Tween::Move(Node& node, Vec2 to, float seconds) {
  return Start(node, seconds, TowardPosition(node, to));
}

Tween Tween::LocalMove(Node& node, Vec3 to, float seconds) {
  return Start(node, seconds, TowardLocalPosition(node, to));
}

Tween Tween::LocalMove(Node& node, Vec2 to, float seconds) {
  return Start(node, seconds, TowardLocalPosition(node, to));
}

Tween Tween::LocalJump(Node& node, Vec3 to, float height, float seconds) {
  return Start(node, seconds,
               [&node, height, move = TowardLocalPosition(node, to)](float share) mutable {
                 // Has to come first: it sets the place on the straight way, overwriting the lift
                 // of the step before, and the new lift is added to that.
                 move(share);
                 // Halfway this is 4 * height * 0.25 = height, and at both ends it is 0. An ease
                 // that overshoots takes the share past 1, where the lift turns negative.
                 const float lift = 4 * height * share * (1 - share);
                 node.SetLocalPosition(node.LocalPosition() + Vec3(0, lift, 0));
               });
}

Tween Tween::LocalPath(Node& node, std::vector<Vec3> points, float seconds) {
  auto follow = [&node, points = std::move(points),
                 spline = std::optional<Spline>()](float share) mutable {
    // The curve waits for the first step, when the node's starting place is known.
    if (!spline) {
      // The start is added unless the path already begins there. This also gives an empty path the
      // one point that Spline needs.
      if (points.empty() || points.front() != node.LocalPosition()) {
        points.insert(points.begin(), node.LocalPosition());
      }
      spline.emplace(points);
    }
    node.SetLocalPosition(spline->At(share));
  };
  return Start(node, seconds, std::move(follow));
}

Tween Tween::Scale(Node& node, Vec2 to, float seconds) {
  const auto get = [&node] { return node.LocalScale(); };
  const auto set = [&node](Vec2 scale) { node.SetLocalScale(scale); };
  return Start(node, seconds, Toward(to, get, set));
}

Tween Tween::Rotate(Node& node, float toDegrees, float seconds) {
  // Degrees are mixed as plain numbers, so going from 350 to 10 turns back by 340 and not on by
  // 20.
  const auto get = [&node] { return node.LocalRotation(); };
  const auto set = [&node](float degrees) { node.SetLocalRotation(degrees); };
  return Start(node, seconds, Toward(toDegrees, get, set));
}

// The field is held by reference and guarded only by the target's life, so it must live as long as
// the target.
Tween Tween::To(const Tracked& target, float& field, float to, float seconds) {
  const auto get = [&field] { return field; };
  const auto set = [&field](float value) { field = value; };
  return Start(target, seconds, Toward(to, get, set));
}

Tween Tween::Value(const Tracked& target, float from, float to, float seconds,
                   std::function<void(float)> set) {
  return Start(target, seconds, Toward(to, [from] { return from; }, std::move(set)));
}

Tween Tween::Delay(const Tracked& target, float seconds) { return Start(target, seconds, nullptr); }

void Tween::CompleteAll(const Tracked& target) {
  for (TweenRun* run : Tweens::Instance()->Of(target)) run->Complete();
}

void Tween::KillAll(const Tracked& target) {
  for (TweenRun* run : Tweens::Instance()->Of(target)) run->Kill();
}

bool Tween::IsTweening(const Tracked& target) { return !Tweens::Instance()->Of(target).empty(); }

Tween Tween::SetEase(Ease ease) const {
  if (IsPlaying()) Run()->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (IsPlaying()) Run()->delay = seconds;
  return *this;
}

Tween Tween::OnUpdate(const Tracked* owner, Callback callback) const {
  // Replaces any earlier callback. The lifeline is what lets the run notice that the owner has
  // died.
  if (IsPlaying()) Run()->onUpdate = {owner->GetLifeline(), std::move(callback)};
  return *this;
}

Tween Tween::OnComplete(const Tracked* owner, Callback callback) const {
  if (IsPlaying()) Run()->onComplete = {owner->GetLifeline(), std::move(callback)};
  return *this;
}

Tween Tween::Append(const Tween& part) const {
  // The part is not taken over in this case and goes on running by itself.
  if (!IsPlaying()) return *this;
  // Release takes the part from Tweens, so that only the sequence moves it from now on. It answers
  // null for a part that is gone or already sits in a sequence, and then nothing is added.
  if (auto run = Tweens::Instance()->Release(part.Run())) Run()->Append(std::move(run));
  return *this;
}

Tween Tween::Join(const Tween& part) const {
  if (!IsPlaying()) return *this;
  if (auto run = Tweens::Instance()->Release(part.Run())) Run()->Join(std::move(run));
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  // The pause has the sequence's own run as its target, so it lives just as long. That run must
  // exist, hence the question first.
  return IsPlaying() ? Append(Delay(*Run(), seconds)) : *this;
}

Tween Tween::AppendCallback(const Tracked* owner, Callback callback) const {
  // The owner guards only this part: if it dies, the callback is skipped and the rest of the
  // sequence goes on.
  return Append(Delay(*owner, 0).OnComplete(owner, std::move(callback)));
}

bool Tween::IsPlaying() const { return Run() && !Run()->IsOver(); }

void Tween::Complete() const {
  if (Run()) Run()->Complete();
}

void Tween::Kill() const {
  if (Run()) Run()->Kill();
}

}  // namespace qb
