/*
 * Plays one state at a time and fades from the one before it. Triggers, held booleans and the end
 * of a state all change state through Enter, which resets the playhead and the events. Step
 * advances time, sends due events and picks what follows; Blend then samples the playheads into
 * the channel values. The layer keeps pointers into the AnimationSet's states, so those must
 * outlive it, and there must be at least one.
 */
#include "engine/animation/AnimationLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace qb {
namespace {

template <class T, class Item>
bool Lists(const std::vector<T>& list, const Item& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

void MixPoses(const AnimationSet& set, std::vector<Vec3>& pose, const std::vector<Vec3>& other,
              float share) {
  for (size_t i = 0; i < pose.size(); ++i) {
    // A share of 0.25 moves a channel from 2 towards 6 to 3. Discrete channels have no values in
    // between, so they switch over at one half.
    if (!set.channels[i].IsDiscrete()) {
      pose[i] += (other[i] - pose[i]) * share;
    } else if (share >= 0.5f) {
      pose[i] = other[i];
    }
  }
}

}  // namespace

AnimationLayer::AnimationLayer(const AnimationSet::Layer& layer)
    : weight(layer.weight), _states(&layer.states), _current{&layer.states.front()} {}

std::optional<size_t> AnimationLayer::Find(std::string_view name) const {
  for (size_t i = 0; i < _states->size(); ++i) {
    if ((*_states)[i].name == name) return i;
  }
  return std::nullopt;
}

void AnimationLayer::Enter(size_t state, float fadeSeconds) {
  // When a fade has barely begun, what it fades from is still most of the picture.
  const bool isFadeYoung = _fading.state && _fadeTime < _fadeSeconds / 2;
  // With a fade of 0.4 seconds from A to B, entering C after 0.1 still fades from A, but after 0.3
  // it fades from B.
  if (!isFadeYoung) _fading = _current;
  // Without this, Blend would divide by a fade time of zero.
  if (fadeSeconds <= 0) _fading = {};
  _fadeSeconds = fadeSeconds;
  _fadeTime = 0;

  _current = {&(*_states)[state]};
  _nextEvent = 0;
  _isFinished = false;
  _hasChanged = true;
  ++_entries;
}

bool AnimationLayer::Trigger(std::string_view trigger, const std::vector<bool>& bools) {
  // A trigger of the state that is already playing counts as known but does not restart it.
  if (Lists(State().triggers, trigger)) return true;

  const auto current = static_cast<size_t>(_current.state - _states->data());
  bool isKnown = false;
  for (size_t i = 0; i < _states->size(); ++i) {
    const AnimationState& state = (*_states)[i];
    if (!Lists(state.triggers, trigger)) continue;
    // While a boolean holds the current state, triggers are recognised but change nothing.
    if (IsHeld(bools)) return true;

    isKnown = true;
    if (state.triggeredFrom.empty() || Lists(state.triggeredFrom, current)) {
      Enter(i);
      break;
    }
  }
  return isKnown;
}

bool AnimationLayer::IsHeld(const std::vector<bool>& bools) const {
  return State().heldBy && bools[*State().heldBy];
}

std::optional<size_t> AnimationLayer::FirstHeld(const std::vector<bool>& bools) const {
  for (size_t i = 0; i < _states->size(); ++i) {
    const std::optional<size_t> heldBy = (*_states)[i].heldBy;
    if (heldBy && bools[*heldBy]) return i;
  }
  return std::nullopt;
}

void AnimationLayer::Follow(const std::vector<bool>& bools, size_t changed) {
  const auto state = std::find_if(_states->begin(), _states->end(),
                                  [&](const AnimationState& it) { return it.heldBy == changed; });
  if (state == _states->end()) return;

  if (bools[changed]) {
    if (&*state != &State()) Enter(static_cast<size_t>(state - _states->begin()));
  } else if (State().heldBy == changed) {
    // Another boolean that is still set takes over, the earliest state in the list first; only
    // without one does the state's own exit apply.
    Enter(FirstHeld(bools).value_or(State().exit));
  }
}

void AnimationLayer::Reset(const std::vector<bool>& bools) {
  Enter(FirstHeld(bools).value_or(0), 0);
}

void AnimationLayer::Step(Node& receiver) {
  if (_fading.state) StepFade();
  // A finished state stands still, but the fade above must still run to its end.
  if (_isFinished) return;

  const AnimationState& state = State();
  _current.time += kFrameTime;
  _hasChanged |= !state.isLoop;
  // If a receiver changed the layer, state refers to the old run, so its ending must not be
  // handled.
  if (!SendDueEvents(receiver) || _current.time < state.length - kTimeSlack) return;

  if (state.isLoop && state.length > 0) {
    // The overshoot is kept so that loops do not drift: at length 1, a time of 1.02 becomes 0.02.
    // The slack can end a loop slightly early, hence the lower bound of 0.
    _current.time = std::max(_current.time - state.length, 0.0f);
    _nextEvent = 0;
  } else if (state.next) {
    Enter(*state.next);
  } else {
    _isFinished = true;
  }
}

void AnimationLayer::StepFade() {
  _fading.time += kFrameTime;
  _fadeTime += kFrameTime;
  if (_fadeTime < _fadeSeconds - kTimeSlack) return;
  _fading = {};
  _hasChanged = true;
}

bool AnimationLayer::SendDueEvents(Node& receiver) {
  const std::vector<AnimationEvent>& events = State().events;
  const unsigned entries = _entries;
  while (_nextEvent < events.size() && events[_nextEvent].time <= _current.time + kTimeSlack) {
    // The index moves on before the message is sent, because a receiver that enters a state resets
    // it to 0.
    const AnimationEvent& event = events[_nextEvent++];
    receiver.Send(event.message, event.argument);
    if (entries != _entries) return false;
  }
  return true;
}

void AnimationLayer::Playhead::Sample(std::vector<Vec3>& values) const {
  const bool wraps = state->isLoop && state->length > 0;
  for (const AnimationTrack& track : state->tracks) {
    float at = time - track.phase;
    // With length 1 and phase 0.5, a time of 0.2 gives -0.3, which wraps to 0.7.
    if (wraps) at -= std::floor(at / state->length) * state->length;
    values[track.channel] = track.At(at);
  }
}

void AnimationLayer::Blend(const AnimationSet& set, std::vector<Vec3>& values) const {
  if (weight <= 0) return;
  if (weight >= 1 && !_fading.state) return _current.Sample(values);

  // Starting from the lower layers' values leaves channels without a track here unchanged by the
  // mixing.
  std::vector<Vec3> own = values;
  _current.Sample(own);
  if (_fading.state) {
    std::vector<Vec3> faded = values;
    _fading.Sample(faded);
    // The old state's share falls from 1 to 0: 0.1 seconds into a fade of 0.4 it is 0.75.
    MixPoses(set, own, faded, 1 - _fadeTime / _fadeSeconds);
  }
  MixPoses(set, values, own, std::min(weight, 1.0f));
}

}  // namespace qb
