/*
 * Turns animation events into calls on the sound manager, with this node as the sound's owner.
 * Receive parses an event and passes it on, and _playingSFXType remembers which loop a later stop
 * refers to. SetTrigger decides how the events that follow are treated.
 */
#include "core/MakerAnimator.h"

#include <utility>

#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"

namespace qb {

QB_COMPONENT(MakerAnimator);

bool MakerAnimator::Receive(std::string_view message, std::string_view argument) {
  const std::optional<SFXType> effect = ParseEnum<SFXType>(argument);
  if (message == "PlayLoopSFX" && effect) {
    PlayLoopSFX(*effect);
  } else if (message == "PlaySingleSFX" && effect) {
    PlaySingleSFX(*effect);
  } else if (message == "StopSFX") {
    StopSFX();
  } else {
    // An effect name that doesn't parse leaves the two play events unhandled; StopSFX ignores its
    // argument.
    return false;
  }
  return true;
}

void MakerAnimator::PlayLoopSFX(SFXType sfxType) {
  if (IsPlayByString()) return;
  // Another effect ends the current loop first, since StopSFX can only stop the one remembered.
  if (sfxType != _playingSFXType) StopSFX();
  if (sfxType == SFXType::None) return;
  SoundManager::Instance()->PlayLoopSFX(sfxType, &GetNode());
  _playingSFXType = sfxType;
}

void MakerAnimator::PlaySingleSFX(SFXType sfxType) {
  if (_isRepeatPlayed) return;
  StopSFX();
  if (!IsPlayByString() && sfxType != SFXType::None) _playingSFXType = sfxType;
  // After a repeating trigger, only the first of these events counts; the rest are ignored until a
  // SetTrigger without isRepeat clears the flag.
  _isRepeatPlayed = _isRepeatTrigger;
}

void MakerAnimator::StopSFX() {
  if (IsPlayByString() || _playingSFXType == SFXType::None) return;
  SoundManager::Instance()->StopSFX(_playingSFXType, &GetNode());
}

void MakerAnimator::SetTrigger(std::string_view trigger, bool isRepeat, std::string customSfxKey) {
  _customSfxKey = std::move(customSfxKey);
  _isRepeatTrigger = isRepeat;
  if (!isRepeat) _isRepeatPlayed = false;
  if (auto* animator = GetNode().GetComponent<Animator>()) animator->SetTrigger(trigger);
}

}  // namespace qb
