#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace qb {

// Plays one clip at a time. It follows its own progress on the Clock, so it gives the same answers
// with any AudioDevice or with none.
class AudioSource {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource() { Stop(); }

  // Stops what was playing.
  void SetClip(std::shared_ptr<const AudioClip> clip, bool loop);
  const AudioClip* Clip() const { return _clip.get(); }

  // From the beginning; without a clip, nothing.
  void Play() { StartAt(0); }
  void Stop();
  void Pause();
  void UnPause();
  // Jumps within the clip, if one is under way.
  void SetTime(double seconds);
  // True from Play until the clip ends or is stopped, a pause included.
  bool IsUnderWay() const;

  void SetVolume(float volume);
  void SetMute(bool isMuted);

 private:
  enum class State { Stopped, Playing, Paused };

  void StartAt(double seconds);
  float AudibleVolume() const { return _isMuted ? 0 : _volume; }
  // Null when there is no device, or it has no voice of ours.
  AudioDevice* VoiceDevice() const;

  std::shared_ptr<const AudioClip> _clip;
  bool _loop = false;
  float _volume = 1;
  bool _isMuted = false;

  State _state = State::Stopped;
  double _startedAt = 0;  // the real time at which the clip was, or would have been, at 0
  double _pausedAt = 0;
  AudioDevice::Voice _voice = AudioDevice::kNoVoice;
};

}  // namespace qb
