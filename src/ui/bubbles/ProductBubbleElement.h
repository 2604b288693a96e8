#pragma once

#include "engine/scene/Component.h"

namespace qb {

class Image;
class Text;

// One line of an order: a product, and how many of how many have been handed over.
class ProductBubbleElement : public Component {
 public:
  void ReadFields(Fields& fields) override;

  void Init(int productIndex, int maxCount);
  void SetProductIndex(int index);
  void SetMaxCount(int maxCount);
  void ChangeRemainCount(int remainCount) { ChangeCurrentCount(_maxCount - remainCount); }
  void ChangeCurrentCount(int current);
  int CurrentProductIndex() const { return _currentProductIndex; }

 private:
  int _maxCount = 0;
  int _currentProductIndex = 0;
  Ref<Image> productIcon;
  Ref<Text> productCount;
};

}  // namespace qb
