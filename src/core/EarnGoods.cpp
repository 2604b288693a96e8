/*
 * Builds one tween sequence for each flight of a goods icon: wait for its turn, spread out while
 * growing, then travel to the target while shrinking. On landing the icon hides itself and reports
 * to the caller.
 */
#include "core/EarnGoods.h"

#include "core/ResourcesLoader.h"
#include "engine/base/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace qb {

QB_COMPONENT(EarnGoods);

void EarnGoods::ReadFields(Fields& fields) {
  fields.Require("goodsIcon", goodsIcon);
  fields.Read("spreadTime", spreadTime);
  fields.Read("moveTime", moveTime);
  fields.Read("termTime", termTime);
  fields.Read("spreadMinValue", spreadMinValue);
  fields.Read("spreadMaxValue", spreadMaxValue);
  fields.Read("spreadEase", spreadEase);
  fields.Read("moveEase", moveEase);
}

void EarnGoods::Init(GoodsType goodsType, int term, Vec2 origin, Vec2 target,
                     std::function<void()> reachCB) {
  constexpr float kLandingScale = 0.5f;
  Node& node = GetNode();
  node.SetActive(true);
  node.SetPosition(origin);
  // Keeps the icon unseen while it waits for its turn, since the growth starts only after the
  // interval.
  node.SetLocalScale(0.0f);
  goodsIcon->sprite = ResourcesLoader::LoadGoodsSprite(goodsType);

  const Vec2 spread{Random::Range(spreadMinValue, spreadMaxValue),
                    Random::Range(spreadMinValue, spreadMaxValue)};
  // With the default times, term 9 waits 0.45 seconds, spreads for 0.5 and travels for 1, so it
  // lands after 1.95. Both local positions are worked out here, once, so the flight does not
  // follow a target that moves later.
  _currentSequence =
      Tween::Sequence(node)
          .AppendInterval(termTime * static_cast<float>(term))
          .Append(Tween::LocalMove(node, node.LocalPositionAt(origin) + spread, spreadTime)
                      .SetEase(spreadEase))
          .Join(Tween::Scale(node, 1.0f, spreadTime))
          .Append(Tween::LocalMove(node, node.LocalPositionAt(target), moveTime).SetEase(moveEase))
          .Join(Tween::Scale(node, kLandingScale, moveTime))
          .OnComplete(this, [this, reachCB = std::move(reachCB)] {
            GetNode().SetActive(false);
            if (reachCB) reachCB();
          });
}

}  // namespace qb
