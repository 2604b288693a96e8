/*
 * Shows a customer's order as a fixed set of lines, or a sign in their place when no seat is free.
 * SetProductList fills the lines for a new order, ChangeCurrentCount updates them by product, and
 * Kill returns the bubble to the pool its owner names.
 */
#include "ui/bubbles/ProductsBubble.h"

#include "core/PrefabManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "ui/bubbles/ProductBubbleElement.h"

namespace qb {

QB_COMPONENT(ProductsBubble);

void ProductsBubble::ReadFields(Fields& fields) {
  fields.Require("bubbles", bubbles);
  fields.Read("noSeatIcon", noSeatIcon);
}

void ProductsBubble::SetProductList(const std::vector<int>& count,
                                    const std::vector<int>& product) {
  // Has to come before the loop, because it turns on every line, and the loop then hides those
  // that are not needed.
  SetProductEcts(false);
  GetNode().SetActive(true);
  for (size_t i = 0; i < bubbles.size(); ++i) {
    // With three lines, products {1, 2} and counts {2, 0}, the first line shows "0 / 2", the
    // second is filled but hidden, and the third is hidden. Entries beyond the number of lines are
    // not shown.
    const bool isListed = i < product.size() && i < count.size();
    if (isListed) bubbles[i]->Init(product[i], count[i]);
    // Comes after Init, which turns the line on even for a count of 0.
    bubbles[i]->GetNode().SetActive(isListed && count[i] > 0);
  }
}

void ProductsBubble::SetProductEcts(bool active) {
  // The sign is optional in the template, so it may be null here.
  if (noSeatIcon) noSeatIcon->SetActive(active);
  for (const Ref<ProductBubbleElement>& line : bubbles) line->GetNode().SetActive(!active);
}

void ProductsBubble::ChangeCurrentCount(int currentCount, int productindex) {
  for (const Ref<ProductBubbleElement>& line : bubbles) {
    if (line->CurrentProductIndex() == productindex) line->ChangeCurrentCount(currentCount);
  }
}

void ProductsBubble::Kill(std::string_view poolKey) {
  for (const Ref<ProductBubbleElement>& line : bubbles) line->GetNode().SetActive(false);
  PrefabManager::Instance()->KillPrefab(poolKey, &GetNode());
}

void ProductsBubble::SetPosition(Vec2 pos) { GetNode().SetPosition(pos); }

}  // namespace qb
