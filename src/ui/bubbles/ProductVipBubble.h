#pragma once

#include "ui/bubbles/ProductsBubble.h"

namespace qb {

class Text;

// The order over a car, with the time for which it will still wait.
class ProductVipBubble : public ProductsBubble {
 public:
  void ReadFields(Fields& fields) override;
  void SetRemainTime(float time);

 private:
  Ref<Text> remainTimeText;
};

}  // namespace qb
