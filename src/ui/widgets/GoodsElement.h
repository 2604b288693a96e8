#pragma once

#include "engine/base/BigInt.h"
#include "engine/scene/Component.h"
#include "tables/GoodsType.h"

namespace qb {

class Image;
class Text;

// An icon and an amount that follow one kind of the player's goods.
class GoodsElement : public Component {
 public:
  void ReadFields(Fields& fields) override;

  void SetGoods(GoodsType goodsType);
  // Shortened, as "1.23A".
  void SetValue(const BigInt& itemValue);
  // In full, as "1,234.00".
  void SetValue(int itemValue);
  // Where flying goods land.
  Node& GoodsTransform() const;

 private:
  void OnGoodsChanged(const BigInt& amount);

  Ref<Image> goodsIcon;
  Ref<Text> goodsText;
  GoodsType _currentGoodsType = GoodsType::None;
};

}  // namespace qb
