/*
 * Derives progress on demand from the state and the clock time at which the clip stood at 0, so
 * nothing needs updating while it plays. A clip that runs out leaves the state at Playing;
 * IsUnderWay tells the difference. Starting and changing clips both go through Stop first, so a
 * source holds at most one voice.
 */
#include "engine/audio/AudioSource.h"

#include <utility>

#include "engine/platform/Clock.h"

namespace qb {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip, bool loop) {
  Stop();
  _clip = std::move(clip);
  _loop = loop;
}

void AudioSource::StartAt(double seconds) {
  Stop();
  if (!_clip) return;
  _state = State::Playing;
  // Starting at second 3 when the clock reads 100 stores 97.
  _startedAt = Clock::Instance()->RealTime() - seconds;
  if (AudioDevice* device = AudioDevice::Instance()) {
    _voice = device->Play(*_clip, AudibleVolume(), _loop, seconds);
  }
}

void AudioSource::Stop() {
  if (AudioDevice* device = VoiceDevice()) device->Stop(_voice);
  _voice = AudioDevice::kNoVoice;
  _state = State::Stopped;
}

void AudioSource::Pause() {
  // A clip that has run out must not become Paused, or IsUnderWay would stay true.
  if (_state != State::Playing || !IsUnderWay()) return;
  _state = State::Paused;
  _pausedAt = Clock::Instance()->RealTime();
  if (AudioDevice* device = VoiceDevice()) device->SetPaused(_voice, true);
}

void AudioSource::UnPause() {
  if (_state != State::Paused) return;
  _state = State::Playing;
  // Leaves out the time spent paused: started at 100, paused at 104 and resumed at 110, the start
  // becomes 106 and the position is still 4.
  _startedAt += Clock::Instance()->RealTime() - _pausedAt;
  if (AudioDevice* device = VoiceDevice()) device->SetPaused(_voice, false);
}

void AudioSource::SetTime(double seconds) {
  if (!IsUnderWay()) return;
  const bool wasPaused = _state == State::Paused;
  // The device has no order for seeking, so a new voice replaces the old one.
  StartAt(seconds);
  if (wasPaused) Pause();
}

bool AudioSource::IsUnderWay() const {
  if (_state != State::Playing) return _state == State::Paused;
  // The clip is not null here, since StartAt enters Playing only with one and SetClip stops first.
  return _loop || Clock::Instance()->RealTime() - _startedAt < _clip->length;
}

void AudioSource::SetVolume(float volume) {
  _volume = volume;
  if (AudioDevice* device = VoiceDevice()) device->SetVolume(_voice, AudibleVolume());
}

void AudioSource::SetMute(bool isMuted) {
  _isMuted = isMuted;
  // The volume is unchanged; this only sends the new audible volume to the device.
  SetVolume(_volume);
}

AudioDevice* AudioSource::VoiceDevice() const {
  return _voice == AudioDevice::kNoVoice ? nullptr : AudioDevice::Instance();
}

}  // namespace qb
