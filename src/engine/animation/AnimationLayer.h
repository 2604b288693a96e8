#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationSet.h"

namespace qb {

class Node;

// One layer of one animator: which state it plays, how far it has got, and what it fades from.
class AnimationLayer {
 public:
  explicit AnimationLayer(const AnimationSet::Layer& layer);

  const AnimationState& State() const { return *_current.state; }
  std::optional<size_t> Find(std::string_view name) const;
  bool IsIn(size_t state) const { return &State() == &(*_states)[state]; }

  void Enter(size_t state, float fadeSeconds);
  // Answers whether any state knows the trigger.
  bool Trigger(std::string_view trigger, const std::vector<bool>& bools);
  // Enters or leaves the state that a boolean holds, after that has changed.
  void Follow(const std::vector<bool>& bools, size_t changed);
  // Back to the first state, or straight into the one that a boolean holds.
  void Reset(const std::vector<bool>& bools);

  // Runs a frame and sends its events, whose receivers may change this layer.
  void Step(Node& receiver);
  // Whether the pose has changed other than by looping since this was last asked.
  bool TakeChange() { return std::exchange(_hasChanged, false); }
  bool IsLooping() const { return State().isLoop; }
  bool IsMoving() const { return _hasChanged || _fading.state || (weight > 0 && !_isFinished); }
  // Lays this layer over the channel values of the layers before it.
  void Blend(const AnimationSet& set, std::vector<Vec3>& values) const;

  float weight = 1;

 private:
  struct Playhead {
    const AnimationState* state = nullptr;
    float time = 0;

    void Sample(std::vector<Vec3>& values) const;
  };

  bool IsHeld(const std::vector<bool>& bools) const;
  std::optional<size_t> FirstHeld(const std::vector<bool>& bools) const;
  void Enter(size_t state) { Enter(state, (*_states)[state].fade); }
  void StepFade();
  // Answers whether the layer is still in the same run of the same state.
  bool SendDueEvents(Node& receiver);

  const std::vector<AnimationState>* _states;
  Playhead _current;
  // Without a state unless a fade is running.
  Playhead _fading;
  float _fadeSeconds = 0;
  float _fadeTime = 0;
  size_t _nextEvent = 0;
  // Counts the entries, so that a change made by an event's receiver shows.
  unsigned _entries = 0;
  bool _isFinished = false;
  bool _hasChanged = true;
};

}  // namespace qb
