#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace qb {

class ProductBubbleElement;

// The order over a customer's head. Its owner takes it from a pool and carries it along.
class ProductsBubble : public Component {
 public:
  void ReadFields(Fields& fields) override;

  // The amounts and the kinds of one order, side by side.
  void SetProductList(const std::vector<int>& count, const std::vector<int>& product);
  // Shows, in place of the order, that no seat is free.
  void SetProductEcts(bool active);
  void ChangeCurrentCount(int currentCount, int productindex);
  void Kill(std::string_view poolKey);
  // Of the tip of its tail.
  void SetPosition(Vec2 pos);

 private:
  std::vector<Ref<ProductBubbleElement>> bubbles;
  Ref<Node> noSeatIcon;
};

}  // namespace qb
