/*
 * Binds each channel of a set to a node or to a field of one of its components, and writes poses
 * there. Joints, values and channels share one index. Pose starts from the rest values, lets the
 * layers blend over them in order, and then shows the results, so that no halfway value reaches a
 * node.
 */
#include "engine/animation/Rig.h"

#include <fmt/core.h>

#include "engine/animation/Animatable.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Atlases.h"
#include "engine/scene/Node.h"

namespace qb {
namespace {

// Each step is sought among all descendants of the node before it, so a path may skip levels. "."
// stays where it is, and once a step fails the result remains null.
Node* FindAnimatedNode(Node& root, std::string_view path) {
  Node* node = &root;
  for (const std::string_view step : Split(path, '/')) {
    if (node && step != ".") node = node->FindDescendant(step);
  }
  return node;
}

// The first field that a component of the node offers when asked.
template <class Ask>
auto FirstOffered(const Node& node, Ask ask) -> decltype(ask(std::declval<Animatable&>())) {
  for (const auto& component : node.Components()) {
    auto* animatable = dynamic_cast<Animatable*>(component.get());
    if (auto* field = animatable ? ask(*animatable) : nullptr) return field;
  }
  return nullptr;
}

}  // namespace

Rig::Rig(const AnimationSet& set, Node& root)
    : _set(set), _joints(set.channels.size()), _values(set.channels.size()) {
  for (size_t i = 0; i < _joints.size(); ++i) {
    const AnimationChannel& channel = set.channels[i];
    Joint& joint = _joints[i];
    Node* node = FindAnimatedNode(root, channel.node);
    if (node && Attach(joint, channel, *node)) {
      // The node is set only when the property was found too. Show passes over joints without a
      // node, and so never follows a null field.
      joint.node = node;
      joint.shown = joint.rest;
    } else if (!channel.isOptional) {
      Log::Missing("animated property",
                   fmt::format("{} of {} in {}", channel.propertyName, channel.node, set.file));
    }
  }
}

bool Rig::Attach(Joint& joint, const AnimationChannel& channel, Node& node) {
  using enum AnimationChannel::Property;
  switch (channel.property) {
    case Position: joint.base = node.LocalPosition(); return true;
    case Rotation: joint.base.x = node.LocalRotation(); return true;
    case Active: joint.rest.x = node.IsActiveSelf() ? 1 : 0; return true;
    case Scale:
      joint.base = {node.LocalScale(), 0};
      // Scale is a factor on the base, so it rests at 1, while position and rotation are offsets
      // that rest at 0. A node scaled by 2 with a channel value of 1.5 is shown at 3.
      joint.rest = {1, 1, 0};
      return true;
    default: return AttachField(joint, channel, node);
  }
}

bool Rig::AttachField(Joint& joint, const AnimationChannel& channel, Node& node) {
  using Property = AnimationChannel::Property;
  if (channel.property == Property::Sprite) {
    joint.sprite = FirstOffered(node, [](Animatable& it) { return it.AnimatedSprite(); });
    if (joint.sprite) joint.restSprite = *joint.sprite;
    joint.rest.x = AnimationSet::kRestSprite;
    return joint.sprite != nullptr;
  }

  // The colour is looked up for opacity as well: a number that a component offers under that name
  // comes first, and the colour's alpha stands in if there is none.
  joint.color = FirstOffered(node, [](Animatable& it) { return it.AnimatedColor(); });
  if (channel.property == Property::Color) {
    if (joint.color) joint.rest = {joint.color->r, joint.color->g, joint.color->b};
    return joint.color != nullptr;
  }

  joint.number =
      FirstOffered(node, [&](Animatable& it) { return it.AnimatedNumber(channel.propertyName); });
  if (!joint.number && joint.color && channel.property == Property::Opacity) {
    joint.number = &joint.color->a;
  }
  if (joint.number) joint.rest.x = *joint.number;
  return joint.number != nullptr;
}

void Rig::Pose(const std::vector<AnimationLayer>& layers) {
  for (size_t i = 0; i < _joints.size(); ++i) _values[i] = _joints[i].rest;
  for (const AnimationLayer& layer : layers) layer.Blend(_set, _values);
  for (size_t i = 0; i < _joints.size(); ++i) Show(i, _values[i]);
}

void Rig::Relax() {
  for (size_t i = 0; i < _joints.size(); ++i) Show(i, _joints[i].rest);
}

void Rig::Show(size_t channel, Vec3 value) {
  Joint& joint = _joints[channel];
  // Compares with the value last written, not with what the node has now, so a change made
  // elsewhere stays until the channel's value changes.
  if (std::exchange(joint.shown, value) == value || !joint.node) return;

  using Property = AnimationChannel::Property;
  switch (_set.channels[channel].property) {
    // Depth is left to whatever sorts the node.
    case Property::Position: return joint.node->SetLocalPosition(Vec2(joint.base + value));
    case Property::Rotation: return joint.node->SetLocalRotation(joint.base.x + value.x);
    case Property::Scale: return joint.node->SetLocalScale(Vec2(joint.base * value));
    case Property::Active: return joint.node->SetActive(value.x > 0);
    // Alpha is kept, as an opacity channel may be writing to the same colour.
    case Property::Color: *joint.color = {value.x, value.y, value.z, joint.color->a}; return;
    case Property::Opacity: *joint.number = glm::clamp(value.x, 0.0f, 1.0f); return;
    case Property::Number: *joint.number = value.x; return;
    // The mark for the rest sprite is -1 and no place in the list, so it has to be ruled out
    // before the value is used as an index.
    case Property::Sprite:
      *joint.sprite = value.x == AnimationSet::kRestSprite
                          ? joint.restSprite
                          : Atlases::Find(_set.sprites[static_cast<size_t>(value.x)]);
  }
}

}  // namespace qb
