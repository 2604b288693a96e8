#pragma once

#include "engine/scene/Component.h"

namespace qb {

class Image;
class ProductsBubble;
struct Sprite;

// An icon on the HUD that tells of something on the floor.
class NoticeBubble : public Component {
 public:
  void ReadFields(Fields& fields) override;
  // Without a sprite it keeps its icon.
  void Init(int noticeIndex, Node* targetTransform, const Sprite* iconSprite);
  Node* Target() const { return _targetTransform; }

 private:
  Ref<Image> noticeIcon;
  Ref<ProductsBubble> productsBubble;
  Ref<Node> _targetTransform;
};

}  // namespace qb
