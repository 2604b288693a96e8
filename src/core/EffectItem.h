#pragma once

#include <functional>
#include <vector>

#include "core/VFX_Type.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace qb {

class ParticleSystem;

// One pooled visual effect. It goes back to its pool when it has played, or, if it loops, when its
// owner calls PushItem. Wrap its callbacks in WhileAlive.
class EffectItem : public Component {
 public:
  // A Particle effect lasts as long as the particle system on its node; a Custom one, a set time.
  QB_MEMBER_ENUM(EffectType, Particle, Custom);
  using Callback = std::function<void()>;

  void ReadFields(Fields& fields) override;
  void Update() override;

  void InitEffect(VFX_Type key);
  // Shows it at a point of the world. `pushAction` runs when it goes back to its pool.
  void SetEffect(Vec2 effectPos, Callback pushAction);
  // Shows it attached to a node.
  void SetEffect(Node& parentTr, Vec2 effectPos, Callback pushAction, bool isLoop);
  void SetLoopEffect(Node& parentTr, Vec2 effectPos, Callback pushAction);
  void ShowEffect();
  // Ends the showing, if there is one.
  void PushItem();

  // Runs that many seconds into this showing, if it lasts so long.
  void InsertCallback(float startTime, Callback callback);
  void SetCustomEndTime(float seconds) { customEndTime = seconds; }
  void SetLocalScale(Vec2 scale);

  bool IsPlaying() const;
  VFX_Type EffectKey() const { return _effectKey; }
  ParticleSystem* Particle() const { return _particle; }

 private:
  struct SequenceCallback {
    float StartTime = 0;
    Callback Action;
  };

  void RunDueCallbacks();

  EffectType effectType = EffectType::Particle;
  float customEndTime = 0;
  // Added to every position that it is shown at.
  Vec2 baseLocalPos{0};

  Ref<ParticleSystem> _particle;
  VFX_Type _effectKey{};
  std::vector<SequenceCallback> _playActionList;
  Callback _pushAction;
  bool _isInit = false;
  bool _isLoop = false;
  bool _isPlay = false;
  // It has been seen playing during this showing.
  bool _isParticlePlay = false;
  float _elapsedTime = 0;
};

}  // namespace qb
