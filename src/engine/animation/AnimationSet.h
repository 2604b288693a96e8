#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

namespace qb {

struct Element;

// One property of one named node. Every kind of value is held as a Vec3, with the numbers that it
// doesn't need at zero.
struct AnimationChannel {
  enum class Property { Position, Rotation, Scale, Opacity, Color, Active, Sprite, Number };

  // Such values are switched, never blended.
  bool IsDiscrete() const { return property == Property::Active || property == Property::Sprite; }

  std::string node;
  Property property = Property::Number;
  // As the file spells it.
  std::string propertyName;
  bool isOptional = false;
};

// The course of one channel through one state.
struct AnimationTrack {
  struct Key {
    float time = 0;
    Vec3 value{0};
    // From the key before.
    Ease ease = Ease::Linear;
  };

  Vec3 At(float time) const;

  size_t channel = 0;
  float phase = 0;
  std::vector<Key> keys;
};

struct AnimationEvent {
  float time = 0;
  std::string message;
  std::string argument;
};

// A clip, and the ways into and out of it. Other states are named by their place in the layer.
struct AnimationState {
  std::string name;
  std::vector<std::string> triggers;
  // Empty for all.
  std::vector<size_t> triggeredFrom;
  // The boolean that holds the layer in this state, and where it goes afterwards.
  std::optional<size_t> heldBy;
  size_t exit = 0;
  std::optional<size_t> next;

  float length = 0;
  float fade = 0;
  bool isLoop = false;
  std::vector<AnimationTrack> tracks;
  // In order of time.
  std::vector<AnimationEvent> events;
};

// One file of content/animations/, as docs/components/motion.md describes it.
struct AnimationSet {
  struct Layer {
    float weight = 1;
    std::vector<AnimationState> states;
  };

  // The value of a sprite channel that shows the node's own sprite.
  static constexpr float kRestSprite = -1;

  // Throws ContentError.
  static AnimationSet Read(const Element& document);

  std::string file;
  std::vector<Layer> layers;
  std::vector<AnimationChannel> channels;
  // The value of a sprite channel is a place in this list of addresses.
  std::vector<std::string> sprites;
  std::vector<std::string> bools;
  std::vector<std::string> unusedTriggers;
};

}  // namespace qb
