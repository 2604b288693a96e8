/*
 * Runs one showing of a pooled effect at a time. InitEffect comes first, once; SetEffect then
 * places the item and ShowEffect starts the clock. Update watches for the end and runs the
 * callbacks that have come due, and PushItem hides the item, returns it to EffectManager and tells
 * the owner.
 */
#include "core/EffectItem.h"

#include <algorithm>

#include "core/EffectManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {

QB_COMPONENT(EffectItem);

void EffectItem::ReadFields(Fields& fields) {
  fields.Read("effectType", effectType);
  fields.Read("customEndTime", customEndTime);
  fields.Read("baseLocalPos", baseLocalPos);
}

void EffectItem::InitEffect(VFX_Type key) {
  _isInit = true;
  _effectKey = key;
  if (effectType == EffectType::Particle) _particle = GetNode().GetComponent<ParticleSystem>();
}

void EffectItem::SetEffect(Vec2 effectPos, Callback pushAction) {
  GetNode().SetPosition(Vec3(effectPos + baseLocalPos, 0));
  _isLoop = false;
  // Callbacks for this showing must therefore be inserted after this call.
  _playActionList.clear();
  _pushAction = std::move(pushAction);
  ShowEffect();
}

void EffectItem::SetEffect(Node& parentTr, Vec2 effectPos, Callback pushAction, bool isLoop) {
  GetNode().SetParent(parentTr);
  GetNode().SetLocalPosition(Vec3(effectPos + baseLocalPos, 0));
  _isLoop = isLoop;
  _pushAction = std::move(pushAction);
  ShowEffect();
}

void EffectItem::SetLoopEffect(Node& parentTr, Vec2 effectPos, Callback pushAction) {
  SetEffect(parentTr, effectPos, std::move(pushAction), true);
}

void EffectItem::ShowEffect() {
  if (_particle) _particle->Play();
  GetNode().SetActive(true);
  _isPlay = true;
  _elapsedTime = 0;
}

// The item is idle before anybody hears of it, so that the callback may show it again.
void EffectItem::PushItem() {
  // A second call during the same showing stops here, so the item cannot enter the pool twice.
  if (!std::exchange(_isPlay, false)) return;
  _isParticlePlay = false;
  _elapsedTime = 0;
  _playActionList.clear();
  GetNode().SetActive(false);
  EffectManager::Instance()->PushParticleItem(_effectKey, *this);
  // Taken out before the call, so that an action set by a new showing from inside the callback is
  // kept.
  if (const Callback pushAction = std::exchange(_pushAction, nullptr)) pushAction();
}

void EffectItem::InsertCallback(float startTime, Callback callback) {
  _playActionList.push_back({startTime, std::move(callback)});
}

void EffectItem::SetLocalScale(Vec2 scale) { GetNode().SetLocalScale(scale); }

bool EffectItem::IsPlaying() const {
  // With an end time of 0, the first Update still counts as playing, and the second ends the
  // showing.
  if (effectType == EffectType::Custom) return _elapsedTime <= customEndTime;
  return _particle && _particle->IsPlaying();
}

void EffectItem::Update() {
  if (!_isInit || _isLoop || !_isPlay) return;
  const bool isPlaying = IsPlaying();
  // Only the change from playing to not playing ends the showing, so a particle system that has
  // not begun yet is not cut off.
  if (_isParticlePlay && !isPlaying) return PushItem();
  _isParticlePlay = isPlaying;
  _elapsedTime += kFrameTime;
  RunDueCallbacks();
}

// Each is looked for afresh, since the one before may have changed the list.
void EffectItem::RunDueCallbacks() {
  while (true) {
    // Takes the first due entry in order of insertion, not of time: if 0.5 was inserted before 0.2
    // and both come due in one frame, 0.5 runs first.
    const auto due = std::find_if(
        _playActionList.begin(), _playActionList.end(),
        [this](const SequenceCallback& entry) { return entry.StartTime <= _elapsedTime; });
    if (due == _playActionList.end()) return;
    // Moved out and erased before it runs, because the action may change the list and leave the
    // iterator invalid.
    const Callback action = std::move(due->Action);
    _playActionList.erase(due);
    if (action) action();
  }
}

}  // namespace qb
