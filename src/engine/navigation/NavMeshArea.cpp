/*
 * Reads the outlines of floors and modifiers and hands them out in the floor coordinates of the
 * world. The components enter themselves in Navigation's lists while enabled, and
 * Navigation::Survey collects their Outlines from there; enabling one does not itself start a
 * rebuild.
 */
#include "engine/navigation/NavMeshArea.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {
namespace {

// True if the node or any ancestor is flat; the walk ends with false above the root.
bool LiesOnFloor(const Node* node) {
  return node && (node->IsFlat() || LiesOnFloor(node->Parent()));
}

FloorPolygon RectanglePolygon(Vec2 corner, Vec2 opposite) {
  const std::array<Vec2, 4> corners = CornersOf({corner, opposite});
  return {corners.begin(), corners.end()};
}

// The `rects` attribute: four numbers each, with commas between the rectangles.
struct Rectangles {
  std::vector<FloorPolygon> polygons;
};

void ParseField(const FieldText& field, Rectangles& rectangles) {
  for (const FieldText& item : field.Items(false)) {
    std::vector<float> numbers;
    ParseField(item, numbers);
    if (numbers.size() != 4) item.Fail("is not x0 y0 x1 y1");
    rectangles.polygons.push_back(
        RectanglePolygon({numbers[0], numbers[1]}, {numbers[2], numbers[3]}));
  }
}

}  // namespace

QB_COMPONENT(NavMeshFloor);
QB_COMPONENT(NavMeshModifier);

void NavMeshArea::ReadFields(Fields& fields) {
  Rectangles rectangles;
  fields.Read("rects", rectangles);
  // Replaces what was there, while size and points below each add one more outline, so the three
  // attributes can be combined.
  _outlines = std::move(rectangles.polygons);

  Vec2 offset{0};
  fields.Read("offset", offset);
  if (Vec2 size{0}; fields.Read("size", size)) {
    // The offset is the middle: size 2 by 1 at (1, 0) spans (0, -0.5) to (2, 0.5). It does not
    // shift rects or points.
    _outlines.push_back(RectanglePolygon(offset - size / 2.0f, offset + size / 2.0f));
  }
  if (FloorPolygon points; fields.Read("points", points)) {
    if (points.size() < 3) fields.Fail("needs at least three points");
    _outlines.push_back(std::move(points));
  }
  if (_outlines.empty()) fields.Fail("needs size, rects or points");
}

std::vector<FloorPolygon> NavMeshArea::Outlines() const {
  Affine toFloor = kFloorProjection.Inverse() * GetNode().World();
  // The outline is in floor units. Off the floor it is first projected into the world's units,
  // then moved by the node, then taken back to the floor, so a node that is merely shifted keeps
  // the outline's shape.
  if (!LiesOnFloor(&GetNode())) toFloor = toFloor * kFloorProjection;

  std::vector<FloorPolygon> outlines = _outlines;
  for (FloorPolygon& outline : outlines) {
    for (Vec2& point : outline) point = toFloor.Point(point);
  }
  return outlines;
}

void NavMeshFloor::OnEnable() { Navigation::Instance()->_floors.Add(*this); }

void NavMeshFloor::OnDisable() { Navigation::Instance()->_floors.Remove(*this); }

// Whoever is placed in the next stage must not be pulled back onto the mesh of this one.
void NavMeshFloor::OnDestroy() { Navigation::Instance()->SetMesh(nullptr); }

void NavMeshModifier::ReadFields(Fields& fields) {
  NavMeshArea::ReadFields(fields);
  fields.Read("isWalkable", isWalkable);
}

void NavMeshModifier::OnEnable() { Navigation::Instance()->_modifiers.Add(*this); }

void NavMeshModifier::OnDisable() { Navigation::Instance()->_modifiers.Remove(*this); }

}  // namespace qb
