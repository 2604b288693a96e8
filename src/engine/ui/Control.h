#pragma once

#include "engine/ui/CanvasItem.h"
#include "engine/ui/Pointer.h"

namespace qb {

// Base of what the player operates. It stops fingers on its node's rectangle, sinks under a press
// and springs back.
class Control : public CanvasItem, public PointerHandler {
 public:
  void ReadFields(Fields& fields) override;
  void OnDisable() override;
  bool Blocks(Vec2 point) const override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  // One that is not still stops fingers, but does nothing.
  bool interactable = true;
  bool bounce = true;

 private:
  void SpringTo(float scale);
  Routine Spring();
  void ApplyPressScale(float scale);

  float _pressScale = 1;
  float _targetScale = 1;
  Vec2 _restScale{1};
  RoutineHandle _spring;
};

}  // namespace qb
