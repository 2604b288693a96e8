#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace qb {

// The way a cat faces where it stops; None keeps the way it came.
QB_ENUM(RallyPointDir, None, Left_Back, Left_Front, Right_Back, Right_Front);

// Marks a place where cats stop, such as a seat or a post, with the way they face there.
class ChaserRallyPoint : public Component {
 public:
  void ReadFields(Fields& fields) override;

  RallyPointDir PointDirection = RallyPointDir::None;
};

// None without a node or without a marker on it.
RallyPointDir FacingAt(const Node* point);

// Mirrors a cat, which is drawn facing left, as need be.
void TurnCat(Node& cat, bool facesLeft);

}  // namespace qb
