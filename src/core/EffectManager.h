#pragma once

#include <deque>
#include <map>
#include <vector>

#include "core/EffectItem.h"
#include "engine/base/BigInt.h"
#include "engine/scene/MonoSingleton.h"
#include "tables/GoodsType.h"

namespace qb {

class EarnGoods;

// Short visual feedback: pooled effects on the floor, and icons of earned goods that fly to the
// HUD. Wrap the callbacks in WhileAlive.
class EffectManager : public MonoSingleton<EffectManager> {
 public:
  using Callback = EffectItem::Callback;

  void ReadFields(Fields& fields) override;

  // Each answers null when the effect has no template. `pushAction` runs when the effect is over.
  EffectItem* ShowVFX(VFX_Type key, Vec2 effectPos, Callback pushAction = {});
  EffectItem* ShowVFX(VFX_Type key, Node& parentTr, Vec2 localPos, bool isLoop,
                      Callback pushAction = {});
  EffectItem* ShowLoopVFX(VFX_Type key, Node& parentTr, Vec2 localPos, Callback pushAction = {});
  void PushParticleItem(VFX_Type key, EffectItem& item);

  // Flies one icon for each unit, up to ten, to the HUD's counter or to another destination.
  // `reachCB` runs for each icon that lands. The nodes may be on the floor or on the screen.
  void EarnGoodsEffect(GoodsType goodsType, const BigInt& value, const Node& originTransform,
                       const Callback& reachCB = {}, const Node* customDestination = nullptr);
  // An index of 0 stands for money.
  void EarnGoodsEffect(int goodsIndex, int value, const Node& originTransform,
                       const Callback& reachCB = {}, const Node* customDestination = nullptr);

 private:
  EffectItem* GetParticleItem(VFX_Type key);
  EffectItem* LoadNewParticleItem(VFX_Type key);

  // All the icons that there are; a burst leaves out what it finds no idle one for.
  std::vector<Ref<EarnGoods>> earnGoodsEffects;
  std::map<VFX_Type, std::deque<Ref<EffectItem>>> particleEffectPool;
};

}  // namespace qb
