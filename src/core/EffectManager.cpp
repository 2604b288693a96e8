/*
 * Hands out visual effects from a pool kept for each key, and sends bursts of goods icons to their
 * destination. ShowVFX takes an idle item or builds one from its template, and the item comes back
 * by itself through PushParticleItem. The icons are a fixed set read from the fields;
 * EarnGoodsEffect reuses those that are not flying.
 */
#include "core/EffectManager.h"

#include <algorithm>

#include "core/CoreHooks.h"
#include "core/EarnGoods.h"
#include "core/GameConfig.h"
#include "core/PrefabManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"

namespace qb {
namespace {

constexpr int kMaxIconsInBurst = 10;

}  // namespace

QB_COMPONENT(EffectManager);

void EffectManager::ReadFields(Fields& fields) {
  fields.Read("earnGoodsEffects", earnGoodsEffects);
}

EffectItem* EffectManager::ShowVFX(VFX_Type key, Vec2 effectPos, Callback pushAction) {
  EffectItem* item = GetParticleItem(key);
  if (item) item->SetEffect(effectPos, std::move(pushAction));
  return item;
}

EffectItem* EffectManager::ShowVFX(VFX_Type key, Node& parentTr, Vec2 localPos, bool isLoop,
                                   Callback pushAction) {
  EffectItem* item = GetParticleItem(key);
  if (item) item->SetEffect(parentTr, localPos, std::move(pushAction), isLoop);
  return item;
}

EffectItem* EffectManager::ShowLoopVFX(VFX_Type key, Node& parentTr, Vec2 localPos,
                                       Callback pushAction) {
  return ShowVFX(key, parentTr, localPos, true, std::move(pushAction));
}

void EffectManager::PushParticleItem(VFX_Type key, EffectItem& item) {
  particleEffectPool[key].emplace_back(&item);
}

EffectItem* EffectManager::GetParticleItem(VFX_Type key) {
  // An item may have been destroyed while it lay idle, which leaves a null entry; such entries are
  // dropped until a live one turns up.
  for (auto& idle = particleEffectPool[key]; !idle.empty();) {
    EffectItem* item = idle.front();
    idle.pop_front();
    if (item) return item;
  }
  return LoadNewParticleItem(key);
}

EffectItem* EffectManager::LoadNewParticleItem(VFX_Type key) {
  const Element* effect = PrefabManager::Instance()->GetParticleObject(key);
  if (!effect) return nullptr;
  auto* item = Instantiate(*effect, GetNode(), {.isInactive = true}).GetComponent<EffectItem>();
  if (!item) effect->where.Fail("an effect needs an EffectItem on its top node");
  // Done once for the item's life: it keeps its key and returns to the same pool after each
  // showing.
  item->InitEffect(key);
  return item;
}

void EffectManager::EarnGoodsEffect(GoodsType goodsType, const BigInt& value,
                                    const Node& originTransform, const Callback& reachCB,
                                    const Node* customDestination) {
  // Saturating keeps a huge amount from wrapping to a small or negative count.
  EarnGoodsEffect(static_cast<int>(goodsType), SaturateToInt(value), originTransform, reachCB,
                  customDestination);
}

void EffectManager::EarnGoodsEffect(int goodsIndex, int value, const Node& originTransform,
                                    const Callback& reachCB, const Node* customDestination) {
  const GoodsType type = goodsIndex == 0 ? GoodsType::Money : GameConfig::GetGoodsType(goodsIndex);
  const Vec2 origin = originTransform.Position2D();
  const Vec2 target = customDestination ? customDestination->Position2D()
                                        : CoreHooks::Instance()->GetGoodsUIPos(type);
  // Counts only the icons started, so busy ones leave no gap in the timing: for a value of 3 with
  // the second icon busy, the first, third and fourth get terms 0, 1 and 2.
  int term = 0;
  for (EarnGoods* icon : earnGoodsEffects) {
    // A value of 25 starts at most 10 icons, and 0 or less starts none. As reachCB goes with each
    // started icon, it can run fewer times than the value, or not at all.
    if (term >= std::min(value, kMaxIconsInBurst)) break;
    if (!icon->IsPlaying()) icon->Init(type, term++, origin, target, reachCB);
  }
}

}  // namespace qb
