/*
 * Stands in for the sound hardware by keeping a table of the voices now playing, which a test can
 * read directly.
 */
#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace qb {

// Remembers every voice that has been started and not stopped.
struct FakeAudioDevice : AudioDevice {
  struct Sound {
    std::string address;
    float volume;
    bool loop;
    double startSeconds;
    bool isPaused = false;
  };

  Voice Play(const AudioClip& clip, float volume, bool loop, double startSeconds) override {
    // Numbers only count up and are not reused after a Stop, so a restarted sound can be told from
    // the earlier one.
    voices[++lastVoice] = {clip.address, volume, loop, startSeconds};
    return lastVoice;
  }
  void Stop(Voice voice) override { voices.erase(voice); }
  // Throws for a voice that was stopped or never started, whereas Stop lets such a voice pass.
  void SetPaused(Voice voice, bool isPaused) override { voices.at(voice).isPaused = isPaused; }
  void SetVolume(Voice voice, float volume) override { voices.at(voice).volume = volume; }

  std::map<Voice, Sound> voices;
  Voice lastVoice = kNoVoice;
};

}  // namespace qb
