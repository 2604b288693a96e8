#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace qb {

// Keeps a sign that a cat carries readable when the cat is mirrored to face right.
class Unmirrored : public Component {
 public:
  void OnEnable() override { Update(); }

  void Update() override {
    Node& node = GetNode();
    const Vec2 scale = node.LocalScale();
    node.SetLocalScale(Vec2(std::copysign(scale.x, node.Parent()->World().xAxis.x), scale.y));
  }
};

QB_COMPONENT(Unmirrored);

}  // namespace qb
