/*
 * Adds a waiting time to the order bubble; the order lines themselves are handled by
 * ProductsBubble.
 */
#include "ui/bubbles/ProductVipBubble.h"

#include "core/GameUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace qb {

QB_COMPONENT(ProductVipBubble);

void ProductVipBubble::ReadFields(Fields& fields) {
  // Binds the order lines, which the inherited methods use.
  ProductsBubble::ReadFields(fields);
  fields.Require("remainTimeText", remainTimeText);
}

void ProductVipBubble::SetRemainTime(float time) {
  // The cast drops the fraction, so 59.9 counts as 59.
  remainTimeText->SetText(GameUtil::ConvertTimeToUnit(static_cast<int>(time), false, 2));
}

}  // namespace qb
