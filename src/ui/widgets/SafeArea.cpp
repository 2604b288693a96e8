/*
 * Start reads the insets once and shifts up to three optional nodes by them.
 */
#include "ui/widgets/SafeArea.h"

#include "engine/platform/Device.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(SafeArea);

void SafeArea::ReadFields(Fields& fields) {
  fields.Read("popupManagerTransform", popupManagerTransform);
  fields.Read("rectTransformTop", rectTransformTop);
  fields.Read("rectTransformBottom", rectTransformBottom);
}

void SafeArea::Start() {
  const ScreenInsets insets = Device::Instance()->SafeAreaInsets();
  _safeTop = std::max(0.0f, insets.top);
  _safeBottom = std::max(0.0f, insets.bottom);

  if (Node* popups = popupManagerTransform) {
    // With a top inset of 40 and y at 0, the height delta is -40 and y becomes -20: the centre
    // drops by half of what is cut.
    popups->SetSizeDelta({0, -_safeTop});
    popups->SetLocalPosition(Vec2(0, (popups->LocalPosition().y - _safeTop) / 2));
  }
  const auto raise = [](Node* bar, float height) {
    if (bar) bar->SetLocalPosition(bar->LocalPosition() + Vec3(0, height, 0));
  };
  raise(rectTransformTop, -_safeTop);
  // The bottom bar rises by half its inset: 34 gives 17.
  raise(rectTransformBottom, _safeBottom / 2);
}

}  // namespace qb
