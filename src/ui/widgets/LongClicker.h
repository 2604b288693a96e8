#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace qb {

class Button;

// Clicks the button on its node again and again while it is held, faster each time.
class LongClicker : public Component, public PointerHandler {
 public:
  void ReadFields(Fields& fields) override;
  void Update() override;
  void OnDisable() override { _isDown = false; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { _isDown = false; }

 private:
  // Seconds: before the first repeat, and between two.
  float preTime = 0.5f;
  float term = 0.2f;
  float _originTerm = 0;
  float _time = 0;
  bool _isDown = false;
  Ref<Button> _button;
};

}  // namespace qb
