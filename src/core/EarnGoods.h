#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "tables/GoodsType.h"

namespace qb {

class Image;

// One icon on a screen canvas that pops out of where goods were earned and flies to their counter.
class EarnGoods : public Component {
 public:
  void ReadFields(Fields& fields) override;

  // Flies between two points of the world, as they lie on the screen now. `term` is its place in
  // the burst: later ones start later.
  void Init(GoodsType goodsType, int term, Vec2 origin, Vec2 target, std::function<void()> reachCB);
  bool IsPlaying() const { return _currentSequence.IsPlaying(); }

 private:
  Ref<Image> goodsIcon;
  float spreadTime = 0.5f;
  float moveTime = 1;
  float termTime = 0.05f;
  float spreadMinValue = -10;
  float spreadMaxValue = 10;
  Ease spreadEase = Ease::OutQuad;
  Ease moveEase = Ease::OutQuad;

  Tween _currentSequence;
};

}  // namespace qb
