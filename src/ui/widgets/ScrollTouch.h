#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace qb {

class Button;

// Switches the button on its node off for as long as a drag that began on it lasts, and hands the
// drag to the scroll view around it, if there is one.
class ScrollTouch : public Component, public DragHandler {
 public:
  void OnDisable() override { Release(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Release();

  // Set while it is switched off.
  Ref<Button> button;
};

}  // namespace qb
