/*
 * Reads what visible items share, and stops touches on the rectangle only if blocksTouches is set.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"

namespace qb {

void Graphic::ReadFields(Fields& fields) {
  fields.Read("color", color);
  fields.Read("blocksTouches", blocksTouches);
}

bool Graphic::Blocks(Vec2 point) const {
  return blocksTouches && GetNode().LocalRect().Contains(point);
}

}  // namespace qb
