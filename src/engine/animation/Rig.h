#pragma once

#include <vector>

#include "engine/animation/AnimationLayer.h"
#include "engine/base/Color.h"
#include "engine/base/Ref.h"

namespace qb {

class Node;
struct Sprite;

// The nodes and fields that the channels of an animation set stand for below one animator, with the
// values that they had at rest.
class Rig {
 public:
  Rig(const AnimationSet& set, Node& root);

  // Writes only what has changed since the last pose.
  void Pose(const std::vector<AnimationLayer>& layers);
  void Relax();

 private:
  struct Joint {
    Ref<Node> node;
    // The field of one of the node's components, for the properties that are not the node's own.
    float* number = nullptr;
    Color* color = nullptr;
    const Sprite** sprite = nullptr;

    // What position, rotation and scale are relative to.
    Vec3 base{0};
    const Sprite* restSprite = nullptr;
    // The channel's value at rest, and as last written.
    Vec3 rest{0};
    Vec3 shown{0};
  };

  static bool Attach(Joint& joint, const AnimationChannel& channel, Node& node);
  static bool AttachField(Joint& joint, const AnimationChannel& channel, Node& node);
  void Show(size_t channel, Vec3 value);

  const AnimationSet& _set;
  std::vector<Joint> _joints;
  std::vector<Vec3> _values;
};

}  // namespace qb
