#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace qb {

// Sound through SDL2_mixer. On a machine without a sound device it says so once and stays silent.
class MixerAudioDevice : public AudioDevice {
 public:
  MixerAudioDevice();
  ~MixerAudioDevice() override;

  Voice Play(const AudioClip& clip, float volume, bool loop, double startSeconds) override;
  void Stop(Voice voice) override;
  void SetPaused(Voice voice, bool isPaused) override;
  void SetVolume(Voice voice, float volume) override;

  // Silences every voice, whatever its own volume.
  void SetMuted(bool isMuted);

 private:
  using Chunk = std::shared_ptr<Mix_Chunk>;
  struct Channel {
    Voice voice = kNoVoice;
    Chunk chunk;
  };

  Chunk Decode(const AudioClip& clip);
  // -1 for a voice that is gone.
  int ChannelOf(Voice voice) const;

  bool _isOpen = false;
  Voice _lastVoice = kNoVoice;
  std::vector<Channel> _channels;
  std::map<std::string, Chunk> _decoded;
};

}  // namespace qb
