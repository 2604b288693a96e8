/*
 * Remembers the button it switched off at the start of a drag, so that Release gives back just
 * that one, whether the drag ends or the component is disabled first.
 */
#include "ui/widgets/ScrollTouch.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace qb {

QB_COMPONENT(ScrollTouch);

void ScrollTouch::OnBeginDrag(const PointerEvent& event) {
  if (auto* own = GetNode().GetComponent<Button>(); own && own->interactable) {
    button = own;
    button->SetEnabled(false);
  }
  if (auto* view = GetNode().GetComponentInParent<ScrollView>()) view->OnBeginDrag(event);
}

void ScrollTouch::OnDrag(const PointerEvent& event) {
  if (auto* view = GetNode().GetComponentInParent<ScrollView>()) view->OnDrag(event);
}

void ScrollTouch::OnEndDrag(const PointerEvent& event) {
  Release();
  if (auto* view = GetNode().GetComponentInParent<ScrollView>()) view->OnEndDrag(event);
}

void ScrollTouch::Release() {
  // The exchange empties the reference first, so a second Release, as when OnDisable follows
  // OnEndDrag, does nothing.
  if (Button* own = std::exchange(button, nullptr)) own->SetEnabled(true);
}

}  // namespace qb
