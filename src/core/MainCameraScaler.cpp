/*
 * Computes an orthographic size from the screen's ratio to a reference resolution and, on
 * ResolveCameraSize, writes it with the zoom added to the main camera, if there is one.
 */
#include "core/MainCameraScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(MainCameraScaler);

void MainCameraScaler::ReadFields(Fields& fields) {
  fields.Read("fixScreenSize", fixScreenSize);
  fields.Read("matchWidthOrHeight", matchWidthOrHeight);
}

float MainCameraScaler::GetResolvedSize(float width, float height) const {
  // Blending logarithms makes opposite ratios cancel out: at a match of 0.5, twice the width and
  // half the height give 1 and -1, so the scale is 1.
  const float scale =
      std::exp2(glm::mix(std::log2(width / fixScreenSize.x), std::log2(height / fixScreenSize.y),
                         std::clamp(matchWidthOrHeight, 0.0f, 1.0f)));
  // Halved because an orthographic size is half the view's height.
  return height / scale / 2 / kPixelsPerUnit;
}

void MainCameraScaler::ResolveCameraSize() {
  if (Camera* camera = Camera::Main()) {
    camera->orthographicSize = zoomValue + GetResolvedSize(kScreenSize.x, kScreenSize.y);
  }
}

}  // namespace qb
