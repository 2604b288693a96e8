#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace qb {

// Sizes the camera, when told to, so that art keeps its scale against a reference resolution.
class MainCameraScaler : public Component {
 public:
  void ReadFields(Fields& fields) override;

  // The camera's size for a screen of that many pixels.
  float GetResolvedSize(float width, float height) const;
  void ResolveCameraSize();

  // Added to the resolved size.
  float zoomValue = 0;

 private:
  Vec2 fixScreenSize = kScreenSize;
  // 0 keeps the reference's width in view, 1 its height.
  float matchWidthOrHeight = 0;
};

}  // namespace qb
