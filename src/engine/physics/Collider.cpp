/*
 * Turns each collider's fields into a world-space ColliderShape of points and a radius. Shape
 * caches the result and calls the subclass's Trace again when the node's transform version differs
 * from the one last seen. Colliders are known to Physics only while enabled.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(BoxCollider);
QB_COMPONENT(CircleCollider);
QB_COMPONENT(PolygonCollider);

void Collider::ReadFields(Fields& fields) {
  fields.Read("layer", _layer);
  fields.Read("offset", _offset);
  fields.Read("isTrigger", isTrigger);
}

void Collider::OnEnable() { Physics::Instance()->Add(*this); }

void Collider::OnDisable() { Physics::Instance()->Remove(*this); }

bool Collider::CompareTag(std::string_view tag) const { return GetNode().tag == tag; }

void Collider::SetOffset(Vec2 offset) {
  _offset = offset;
  // Shape watches only the node's transform version, which a new offset leaves as it was.
  Reshape();
}

const ColliderShape& Collider::Shape() const {
  const std::uint32_t version = GetNode().TransformVersion();
  // Compares with the version last seen and stores the new one in a single step.
  if (std::exchange(_shapeVersion, version) == version) return _shape;

  _shape.points.clear();
  // Trace sets a radius only for a round circle, so the old one must not linger.
  _shape.radius = 0;
  // The offset is applied before the node's transform, so it turns and scales with the node.
  Trace(GetNode().World() * Affine{.origin = _offset}, _shape);
  _shape.bounds = BoundsOf(_shape.points);
  // A round circle is a single point, whose bounds are empty until the radius is added.
  _shape.bounds.min -= _shape.radius;
  _shape.bounds.max += _shape.radius;
  return _shape;
}

bool Collider::OverlapPoint(Vec2 point) const {
  return Bounds().Contains(point) && Shape().Overlaps({.points = {point}});
}

void BoxCollider::ReadFields(Fields& fields) {
  Collider::ReadFields(fields);
  fields.Read("size", _size);
}

void BoxCollider::SetSize(Vec2 size) {
  _size = size;
  Reshape();
}

void BoxCollider::Trace(const Affine& toWorld, ColliderShape& shape) const {
  for (const Vec2 corner : CornersOf({-_size / 2.0f, _size / 2.0f})) {
    shape.points.push_back(toWorld.Point(corner));
  }
}

void CircleCollider::ReadFields(Fields& fields) {
  Collider::ReadFields(fields);
  fields.Read("radius", _radius);
}

void CircleCollider::Trace(const Affine& toWorld, ColliderShape& shape) const {
  constexpr float kTolerance = 1e-3f;
  const float scale = glm::length(toWorld.xAxis);
  // Round only if both axes are equally long and at right angles. Radius 0.5 on a node scaled by 2
  // both ways gives one point and radius 1; axes of lengths 1 and 0.5 give corners instead.
  const bool staysRound = std::abs(scale - glm::length(toWorld.yAxis)) < kTolerance &&
                          std::abs(glm::dot(toWorld.xAxis, toWorld.yAxis)) < kTolerance;
  if (staysRound) {
    shape.points.push_back(toWorld.origin);
    shape.radius = _radius * scale;
    return;
  }

  // On the floor it is an ellipse, and twelve corners are round enough.
  constexpr float kCos30 = 0.8660254f;
  // Spokes at 0, 30 and 60 degrees, each turned by four quarters, make a corner every 30 degrees.
  // They are stored as 0, 90, 180, 270, then 30, 120 and so on, not in order round the rim.
  for (Vec2 spoke : {Vec2(1, 0), Vec2(kCos30, 0.5f), Vec2(0.5f, kCos30)}) {
    for (int quarter = 0; quarter < 4; ++quarter) {
      shape.points.push_back(toWorld.Point(spoke * _radius));
      spoke = {-spoke.y, spoke.x};
    }
  }
}

void PolygonCollider::ReadFields(Fields& fields) {
  Collider::ReadFields(fields);
  fields.Require("points", _points);
  if (_points.size() < 3) fields.Fail("needs at least three points");
}

void PolygonCollider::Trace(const Affine& toWorld, ColliderShape& shape) const {
  for (const Vec2 point : _points) shape.points.push_back(toWorld.Point(point));
}

}  // namespace qb
