#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

namespace qb {

class Image;

// A level bar from 0 to 1. One that is not interactable is a progress bar, and lets fingers
// through.
class Slider : public Control, public DragHandler {
 public:
  Slider() { bounce = false; }

  void ReadFields(Fields& fields) override;
  void Awake() override;
  bool Blocks(Vec2 point) const override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  float Value() const { return _value; }
  // Clamps, and takes what is not a number as 0. A real change raises onValueChanged.
  void SetValue(float value);

  Event<float> onValueChanged;

 private:
  void Follow(const PointerEvent& event);
  void ShowValue();

  float _value = 0;
  Ref<Image> _fill;
  Ref<Node> _handle;
};

}  // namespace qb
