#pragma once

#include <string>
#include <string_view>

#include "core/SFXType.h"
#include "engine/scene/Component.h"

namespace qb {

// Lets a maker's animation clips start and stop a looping sound, through the events PlayLoopSFX and
// PlaySingleSFX, which name an SFXType, and StopSFX.
class MakerAnimator : public Component {
 public:
  bool Receive(std::string_view message, std::string_view argument) override;

  void PlayLoopSFX(SFXType sfxType);
  // Ends the loop and takes note of the effect, but starts no sound.
  void PlaySingleSFX(SFXType sfxType);
  void StopSFX();

  // Fires a trigger of the node's animator. While a custom key is set, the events are silent.
  void SetTrigger(std::string_view trigger, bool isRepeat, std::string customSfxKey);
  bool IsPlayByString() const { return !_customSfxKey.empty(); }

 private:
  SFXType _playingSFXType = SFXType::None;
  std::string _customSfxKey;
  bool _isRepeatTrigger = false;
  bool _isRepeatPlayed = false;
};

}  // namespace qb
