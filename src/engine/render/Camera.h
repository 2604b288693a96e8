#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Screen.h"
#include "engine/scene/MonoSingleton.h"

namespace qb {

// Shows the world around its node, upright and without perspective.
class Camera : public MonoSingleton<Camera> {
 public:
  // Null in a scene without one.
  static Camera* Main() { return Instance(); }

  void ReadFields(Fields& fields) override;

  // From the world to screen points.
  Affine View() const;
  Vec2 WorldToScreen(Vec2 point) const { return View().Point(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return View().Inverse().Point(point); }
  Rect VisibleArea() const { return {ScreenToWorld(Vec2(0)), ScreenToWorld(kScreenSize)}; }

  // Half the height of what it shows, in world units.
  float orthographicSize = kScreenSize.y / 2 / kPixelsPerUnit;
  Color backgroundColor{0, 0, 0};
};

}  // namespace qb
