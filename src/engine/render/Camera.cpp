/*
 * Places the world on the screen by one scale and a shift that puts the node's position at the
 * centre.
 */
#include "engine/render/Camera.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(Camera);

void Camera::ReadFields(Fields& fields) {
  fields.Read("size", orthographicSize);
  fields.Read("background", backgroundColor);
  // View divides by it.
  if (orthographicSize <= 0) fields.Fail("needs a size above 0");
}

Affine Camera::View() const {
  const float scale = kScreenSize.y / 2 / orthographicSize;
  return {{scale, 0}, {0, scale}, kScreenSize / 2.0f - GetNode().Position2D() * scale};
}

}  // namespace qb
