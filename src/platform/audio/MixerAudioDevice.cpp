/*
 * Plays clips on a fixed set of mixer channels and hands out a voice number for each sound
 * started. Play decodes the clip or reuses the decoded one, takes a free channel and records voice
 * and chunk in _channels, whose index is the mixer's channel number. The other calls look the
 * voice up there. If no device opens, _channels stays empty and Play returns kNoVoice.
 */
#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace qb {
namespace {

constexpr int kMixRate = 44100;
constexpr int kMixFrameBytes = 4;  // 16 bits, stereo
constexpr int kMixBufferFrames = 1024;
constexpr int kMixChannels = 32;

// Out-of-range volumes are clamped; with the mixer's maximum of 128, 0.5 gives 64.
int ToMixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The mixer plays a chunk only from its beginning, so a later start needs a copy that begins there.
// A loop keeps what it skipped, at its end.
std::shared_ptr<Mix_Chunk> StartingAt(const Mix_Chunk& whole, double seconds, bool loop) {
  struct Copy {
    std::vector<Uint8> samples;
    Mix_Chunk chunk;
  };
  // Rounds down to a whole frame so that the channels and sample bytes stay aligned: 0.5 s is
  // 22050 frames, or 88200 bytes. A start past the end is cut to the clip's length, which leaves
  // nothing for a single play and the whole clip for a loop.
  const auto skipped = static_cast<std::size_t>(
      std::min<double>(std::floor(seconds * kMixRate) * kMixFrameBytes, whole.alen));
  const auto copy = std::make_shared<Copy>();
  copy->samples.assign(whole.abuf + skipped, whole.abuf + whole.alen);
  if (loop) copy->samples.insert(copy->samples.end(), whole.abuf, whole.abuf + skipped);
  copy->chunk = {0, copy->samples.data(), static_cast<Uint32>(copy->samples.size()), whole.volume};
  // The pointer leads to the chunk but shares ownership of the whole Copy, so the samples live as
  // long as the chunk is held.
  return {copy, &copy->chunk};
}

}  // namespace

MixerAudioDevice::MixerAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // No change of format is allowed: SDL converts for a device that wants another.
    _isOpen = Mix_OpenAudioDevice(kMixRate, AUDIO_S16SYS, 2, kMixBufferFrames, nullptr, 0) == 0;
    // Undone here because the destructor does nothing when the device is not open.
    if (!_isOpen) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (_isOpen) {
    _channels.resize(Mix_AllocateChannels(kMixChannels));
  } else {
    Log::Warning(fmt::format("playing without sound: {}", SDL_GetError()));
  }
}

MixerAudioDevice::~MixerAudioDevice() {
  if (!_isOpen) return;
  // Playback stops before the samples are freed, and the chunks are freed while the mixer is still
  // open. Left to the members' own destructors, they would go after Mix_CloseAudio.
  Mix_HaltChannel(-1);
  _channels.clear();
  _decoded.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudioDevice::Chunk MixerAudioDevice::Decode(const AudioClip& clip) {
  // A clip that fails to load keeps its null entry, so it is tried and logged only once.
  const auto [entry, isNew] = _decoded.try_emplace(clip.address);
  if (isNew) {
    entry->second = Chunk(Mix_LoadWAV(clip.path.c_str()), Mix_FreeChunk);
    if (!entry->second) Log::Warning(fmt::format("{}: {}", clip.address, SDL_GetError()));
  }
  return entry->second;
}

AudioDevice::Voice MixerAudioDevice::Play(const AudioClip& clip, float volume, bool loop,
                                          double startSeconds) {
  if (!_isOpen) return kNoVoice;
  // Gives -1 when all channels are busy; the new sound is then dropped rather than cutting off
  // another.
  const int channel = Mix_GroupAvailable(-1);
  Chunk chunk = Decode(clip);
  if (channel < 0 || !chunk) return kNoVoice;
  if (startSeconds > 0) chunk = StartingAt(*chunk, startSeconds, loop);

  // A channel keeps the volume of its previous sound, so the new one is set before playback
  // starts.
  Mix_Volume(channel, ToMixVolume(volume));
  if (Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0) < 0) return kNoVoice;
  // Holding the chunk here keeps a shifted copy alive while the mixer reads it. Replacing the
  // entry releases the previous sound's chunk.
  _channels[channel] = {++_lastVoice, std::move(chunk)};
  return _lastVoice;
}

// A finished voice is still found until its channel is reused. After that its old number no longer
// matches, so a late Stop cannot hit the newer sound.
int MixerAudioDevice::ChannelOf(Voice voice) const {
  const auto found = std::ranges::find(_channels, voice, &Channel::voice);
  return found == _channels.end() ? -1 : static_cast<int>(found - _channels.begin());
}

void MixerAudioDevice::Stop(Voice voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioDevice::SetPaused(Voice voice, bool isPaused) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) isPaused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void MixerAudioDevice::SetMuted(bool isMuted) {
  if (_isOpen) Mix_MasterVolume(isMuted ? 0 : MIX_MAX_VOLUME);
}

void MixerAudioDevice::SetVolume(Voice voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}

}  // namespace qb
