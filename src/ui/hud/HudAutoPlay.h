#pragma once

#include "engine/scene/Component.h"

namespace qb {

class Animator;
class Text;

// What the auto-play button does: it switches for a player who owns auto-play, and offers it to
// the others, for an advertisement or in a package. It belongs on a node that stays active.
class HudAutoPlay : public Component {
 public:
  void ReadFields(Fields& fields) override;

  void ToggleAutoPlayer();
  // Switches it over; one that is paused goes on again.
  void AutoPlay();
  void AutoPlay(bool isauto);
  void PlayerAutoChange(bool isAuto);
  void PlayerAutoButton(bool play);
  void HideTimer();

 private:
  void OnReward(bool isWatched);
  Routine co_AutoTimer(float timer);

  Ref<Animator> autoPlayerAnimator;
  Ref<Node> playAutoTimer;
  Ref<Text> playAutoTimerText;
  // Seconds of rewarded auto-play that are left.
  float _currentAutoTime = 0;
  RoutineHandle co_RewardTimer;
};

}  // namespace qb
