/*
 * Registers a layout rule with the canvas system while it is enabled, and sizes a node to the text
 * on it by measuring first and then growing the node.
 */
#include "engine/ui/LayoutRule.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Text.h"

namespace qb {

QB_COMPONENT(TextFitter);

void LayoutRule::ReadFields(Fields& fields) { fields.Read("fit", _fit); }

void LayoutRule::OnEnable() { CanvasSystem::Instance()->Add(*this); }

void LayoutRule::OnDisable() { CanvasSystem::Instance()->Remove(*this); }

Vec2 LayoutRule::OwnSize() const {
  const Node& node = GetNode();
  // With both anchors in one point the parent's size adds nothing, so the size delta is the size.
  return node.AnchorMin() == node.AnchorMax() ? node.SizeDelta() : node.Size();
}

bool LayoutRule::FitTo(Vec2 size) {
  const Vec2 present = OwnSize();
  const Vec2 growth{Fits(0) ? size.x - present.x : 0, Fits(1) ? size.y - present.y : 0};
  // Adds the difference instead of setting a size, which also suits stretched anchors: from 100 to
  // 130 the delta grows by 30.
  GetNode().SetSizeDelta(GetNode().SizeDelta() + growth);
  return growth != Vec2(0);
}

void TextFitter::ReadFields(Fields& fields) {
  LayoutRule::ReadFields(fields);
  fields.Read("maxWidth", _maxWidth);
  _text = GetNode().GetComponent<Text>();
  if (!_text) fields.Fail("needs a Text on its node");
}

bool TextFitter::Apply() {
  // A fixed width is measured as it stands, so only the height follows the text.
  const Vec2 size = _text->PreferredSize(Fits(0) ? _maxWidth : OwnSize().x);
  return FitTo({glm::min(size.x, _maxWidth), size.y});
}

}  // namespace qb
