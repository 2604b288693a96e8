#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace qb {

using FloorPolygon = std::vector<Vec2>;

// A piece of the floor plan: rectangles and a polygon, in floor units from its node. It counts
// while it is active and enabled, from the next rebuild on.
class NavMeshArea : public Component {
 public:
  // In the floor coordinates of the world.
  std::vector<FloorPolygon> Outlines() const;

  void ReadFields(Fields& fields) override;

 private:
  std::vector<FloorPolygon> _outlines;
};

// Ground to walk on. Floors that touch or overlap join up.
class NavMeshFloor : public NavMeshArea {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

// The footprint of an object, which is cut out of the floors unless it is walkable.
class NavMeshModifier : public NavMeshArea {
 public:
  bool isWalkable = false;

  void ReadFields(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace qb
