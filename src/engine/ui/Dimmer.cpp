/*
 * Covers a node's rectangle with colour except for its holes, and lets fingers through the same
 * holes. Drawing and touching both ask OpenHoles, so they agree on where the holes are. The veil
 * starts as one piece that each hole cuts further, which is why holes may overlap.
 */
#include "engine/ui/Dimmer.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {
namespace {

// What is left of some rectangles around a hole.
std::vector<Rect> CutOut(const std::vector<Rect>& pieces, const Rect& hole) {
  std::vector<Rect> rest;
  for (const Rect& piece : pieces) {
    if (!piece.Overlaps(hole)) {
      rest.push_back(piece);
      continue;
    }
    const Rect cut = piece.Intersection(hole);
    // Below and above the cut at full width, then left and right of it at its height, so that no
    // two sides overlap and tint a spot twice. A hole from (4, 4) to (6, 6) in a 10 by 10 piece
    // leaves 40 + 40 + 8 + 8 = 96.
    for (const Rect& side :
         {Rect{piece.min, {piece.max.x, cut.min.y}}, Rect{{piece.min.x, cut.max.y}, piece.max},
          Rect{{piece.min.x, cut.min.y}, {cut.min.x, cut.max.y}},
          Rect{{cut.max.x, cut.min.y}, {piece.max.x, cut.max.y}}}) {
      if (!side.IsEmpty()) rest.push_back(side);
    }
  }
  return rest;
}

}  // namespace

QB_COMPONENT(Dimmer);

void Dimmer::ReadFields(Fields& fields) {
  Graphic::ReadFields(fields);
  fields.Read("holes", holes);
  fields.Read("holeSprite", holeSprite);
}

void Dimmer::Draw(DrawList& list, float opacity) {
  const Color tint = FadedColor(opacity);
  const Affine& toWorld = GetNode().World();
  std::vector<Rect> pieces{GetNode().LocalRect()};
  for (const Rect& hole : OpenHoles()) {
    pieces = CutOut(pieces, hole);
    if (holeSprite) list.AddSliced(*holeSprite, toWorld, hole, tint);
  }
  for (const Rect& piece : pieces) list.AddRect(toWorld, piece, tint);
}

bool Dimmer::Blocks(Vec2 point) const {
  return Graphic::Blocks(point) &&
         std::ranges::none_of(OpenHoles(), [&](const Rect& hole) { return hole.Contains(point); });
}

std::vector<Rect> Dimmer::OpenHoles() const {
  const Affine toLocal = GetNode().World().Inverse();
  std::vector<Rect> open;
  for (const Ref<Node>& hole : holes) {
    if (!hole || !hole->IsActiveInHierarchy()) continue;
    const Rect area = toLocal.Bounds(hole->WorldRect());
    if (!area.IsEmpty()) open.push_back({glm::round(area.min), glm::round(area.max)});
  }
  return open;
}

}  // namespace qb
