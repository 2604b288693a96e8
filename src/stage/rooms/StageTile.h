#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace qb {

class BoxCollider;
class ColliderTrigger;
class SpriteRenderer;

// A rectangle of a room's floor, on a flat node. It tells whoever steps on or off
// which room that is.
class StageTile : public Component {
 public:
  void ReadFields(Fields& fields) override;

  // Fits the trigger to the picture.
  void SetTileCollider();
  void SetTileTriggerEvent(int roomOrder);

  // The edges count as inside.
  bool IsPointInRhombus(Vec2 point) const;
  bool IsPointInTile(Vec2 point) const { return IsPointInRhombus(point); }
  static bool IsPointInTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 point);
  static Vec2 RotateAroundPivot(Vec2 point, Vec2 pivot);

 private:
  Ref<ColliderTrigger> tileTrigger;
  Ref<BoxCollider> tileCollider;
  Ref<SpriteRenderer> tileRenderer;

  // The corners in the world.
  Vec2 LT{0};
  Vec2 LB{0};
  Vec2 RT{0};
  Vec2 RB{0};
};

}  // namespace qb
