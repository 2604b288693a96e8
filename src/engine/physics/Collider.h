#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"

namespace qb {

// Who notices whom. The Player touches an Area, a Walker and a Doorway; a Walker also touches a
// Doorway. No other pair is ever tested, and a Target is only found by point queries.
QB_ENUM(ColliderLayer, Area, Player, Walker, Doorway, Target);

// A convex area in its node's own space, which is the floor when the node is flat. It reports the
// colliders that overlap it; or, when it is no trigger, it is a barrier to the Player layer.
class Collider : public Component {
 public:
  bool isTrigger = true;

  // Raised in the physics step with the other collider. Every enter has its exit: that is raised
  // at once when either of the two is disabled, deactivated or destroyed.
  Event<Collider&> onEnter;
  Event<Collider&> onStay;
  Event<Collider&> onExit;

  bool CompareTag(std::string_view tag) const;
  ColliderLayer Layer() const { return _layer; }
  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset);

  // In the world, as the node stands now.
  const ColliderShape& Shape() const;
  const Rect& Bounds() const { return Shape().bounds; }
  bool OverlapPoint(Vec2 point) const;

  void ReadFields(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Adds the points, and sets the radius, of the shape around the origin of `toWorld`.
  virtual void Trace(const Affine& toWorld, ColliderShape& shape) const = 0;
  void Reshape() { _shapeVersion = 0; }

 private:
  ColliderLayer _layer = ColliderLayer::Area;
  Vec2 _offset{0};
  mutable ColliderShape _shape;
  mutable std::uint32_t _shapeVersion = 0;
};

class BoxCollider : public Collider {
 public:
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size);

  void ReadFields(Fields& fields) override;

 private:
  void Trace(const Affine& toWorld, ColliderShape& shape) const override;

  Vec2 _size{1};
};

class CircleCollider : public Collider {
 public:
  void ReadFields(Fields& fields) override;

 private:
  void Trace(const Affine& toWorld, ColliderShape& shape) const override;

  float _radius = 0.5f;
};

class PolygonCollider : public Collider {
 public:
  void ReadFields(Fields& fields) override;

 private:
  void Trace(const Affine& toWorld, ColliderShape& shape) const override;

  std::vector<Vec2> _points;
};

}  // namespace qb
