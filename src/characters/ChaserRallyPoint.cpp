/*
 * Looks up which way a cat faces at a stopping place, and turns it by the sign of its node's x
 * scale.
 */
#include "characters/ChaserRallyPoint.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(ChaserRallyPoint);

void ChaserRallyPoint::ReadFields(Fields& fields) { fields.Read("pointDirection", PointDirection); }

RallyPointDir FacingAt(const Node* point) {
  const auto* marker = point ? point->GetComponent<ChaserRallyPoint>() : nullptr;
  return marker ? marker->PointDirection : RallyPointDir::None;
}

// Replaces the node's whole scale, so a size set on that node itself would be lost.
void TurnCat(Node& cat, bool facesLeft) { cat.SetLocalScale(Vec2(facesLeft ? 1 : -1, 1)); }

}  // namespace qb
