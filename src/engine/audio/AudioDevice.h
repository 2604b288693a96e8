#pragma once

#include "engine/base/Singleton.h"

namespace qb {

struct AudioClip;

// What makes sounds heard. It only takes orders, and the game never depends on an answer from it,
// so a game without one runs exactly the same.
class AudioDevice : public Singleton<AudioDevice> {
 public:
  // One playing of one clip. Orders for a voice that has ended are ignored.
  using Voice = int;
  static constexpr Voice kNoVoice = 0;

  virtual ~AudioDevice() = default;

  // Volumes run from 0 to 1.
  virtual Voice Play(const AudioClip& clip, float volume, bool loop, double startSeconds) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetPaused(Voice voice, bool isPaused) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
};

}  // namespace qb
