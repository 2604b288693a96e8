/*
 * Draws one order line as an icon and a count such as "0 / 3". Init sets both for a new order, and
 * later calls change only the numbers. Both ways of counting, handed over and remaining, end in
 * ChangeCurrentCount, which writes the text.
 */
#include "ui/bubbles/ProductBubbleElement.h"

#include <fmt/core.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Icons.h"

namespace qb {

QB_COMPONENT(ProductBubbleElement);

void ProductBubbleElement::ReadFields(Fields& fields) {
  fields.Require("productIcon", productIcon);
  fields.Require("productCount", productCount);
}

void ProductBubbleElement::Init(int productIndex, int maxCount) {
  SetProductIndex(productIndex);
  SetMaxCount(maxCount);
  // ProductsBubble finds the line by this index. SetProductIndex changes only the picture.
  _currentProductIndex = productIndex;
  GetNode().SetActive(true);
}

void ProductBubbleElement::SetProductIndex(int index) {
  productIcon->sprite = LoadProductIcon(index);
}

void ProductBubbleElement::SetMaxCount(int maxCount) {
  // Must be stored before the call below, which subtracts from it: a maximum of 3 with 3 remaining
  // reads "0 / 3", and with 1 remaining "2 / 3".
  _maxCount = maxCount;
  ChangeRemainCount(maxCount);
}

void ProductBubbleElement::ChangeCurrentCount(int current) {
  productCount->SetText(fmt::format("{} / {}", current, _maxCount));
}

}  // namespace qb
