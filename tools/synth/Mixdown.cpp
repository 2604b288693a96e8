/*
 * Turns a parsed score into stereo samples, and those into the bytes of a WAV file. Notes are
 * added into two growing channels, which get the same starts and lengths and so stay equally long.
 * Reverb, if wanted, lengthens both; a loop then folds the overhang onto its start, while a sound
 * that plays once loses its silent end. Levelling comes last, because the steps before it change
 * both loudness and peak.
 */
#include "tools/synth/Mixdown.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/base/Bytes.h"
#include "engine/base/Errors.h"
#include "tools/synth/NoteSynth.h"

namespace qb {
namespace {

using Samples = std::vector<float>;

constexpr double kReverbTail = 1.6;
constexpr double kLevelWindow = 0.05;
constexpr float kHighestPeak = 0.9f;
constexpr float kSilence = 0.001f;  // as a share of the peak
constexpr std::size_t kFadeOutSamples = 400;

std::size_t SampleAt(double seconds) { return std::llround(seconds * kSampleRate); }

// Swing delays the second half of every beat, in the tracks that divide it in two.
double SecondsAtStep(const Score& score, const Track& track, int step) {
  // At swing 2/3 and tempo 120, step 1 of a track with two steps to the beat falls at 0.5 + 0.167
  // beats, which is 0.333 seconds. Swing 0.5 shifts nothing.
  const bool isSwung = track.stepsPerBeat == 2 && step % 2 == 1;
  return (step / track.stepsPerBeat + (isSwung ? score.swing - 0.5 : 0)) * 60 / score.tempo;
}

void MixInto(Samples& channel, std::size_t start, const Samples& samples, double gain) {
  channel.resize(std::max(channel.size(), start + samples.size()));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    channel[start + i] += static_cast<float>(gain * samples[i]);
  }
}

void AddTrack(const Score& score, const Track& track, Stereo& sound) {
  // Keeps the power the same wherever the track is placed: pan -1 gives cos 1 and sin 0, all left,
  // and pan 0 gives 0.707 on both sides.
  const double angle = (track.pan + 1) * std::numbers::pi / 4;
  const int loopSteps = static_cast<int>(std::lround(score.loopBeats * track.stepsPerBeat));
  std::map<std::pair<Glide, std::size_t>, Samples> made;
  // Repeats the track until the loop is full: 64 loop steps and a length of 16 give offsets 0, 16,
  // 32 and 48. Without a loop the limit is 1, which gives a single pass.
  for (int offset = 0; offset < std::max(loopSteps, 1); offset += track.length) {
    for (const Note& note : track.notes) {
      const double begin = SecondsAtStep(score, track, offset + note.start);
      const double seconds = SecondsAtStep(score, track, offset + note.start + note.length) - begin;
      Glide pitch = note.pitch;
      for (double& semitones : pitch) semitones += track.transpose;
      // Repeated notes are synthesized once. The length is keyed in whole samples, so that tiny
      // differences in seconds seldom make a new entry; volume and pan stay out because they are
      // applied while mixing.
      Samples& samples = made[{pitch, SampleAt(seconds)}];
      if (samples.empty()) samples = SynthesizeNote(track.instrument, pitch, seconds);

      const std::size_t start = SampleAt(begin + note.placeInChord * track.strum);
      MixInto(sound[0], start, samples, track.volume * note.volume * std::cos(angle));
      MixInto(sound[1], start, samples, track.volume * note.volume * std::sin(angle));
    }
  }
}

// A small, soft room: echoes that grow duller as they fade, and are then smeared. Each channel has
// a spread of its own, which makes the room wide.
void AddReverb(Samples& channel, double amount, std::size_t spread) {
  channel.resize(channel.size() + SampleAt(kReverbTail));
  Samples wet(channel.size());
  for (const std::size_t delay : {1031, 1187, 1303, 1451, 1579, 1693}) {
    Samples line(delay + spread);
    float dulled = 0;
    for (std::size_t i = 0; i < wet.size(); ++i) {
      // The slot still holds what was stored one delay ago. It is heard, then replaced by new
      // input plus its dulled echo; the factor 0.8 is below 1, so the echoes die out.
      float& slot = line[i % line.size()];
      wet[i] += slot / 6;
      dulled += 0.45f * (slot - dulled);
      slot = channel[i] + 0.8f * dulled;
    }
  }
  for (const std::size_t delay : {521, 347, 113}) {
    Samples line(delay + spread);
    for (std::size_t i = 0; i < wet.size(); ++i) {
      // An all-pass stage, which spreads the echoes in time without favouring any frequency.
      float& slot = line[i % line.size()];
      const float fed = wet[i] + 0.6f * slot;
      wet[i] = slot - 0.6f * fed;
      slot = fed;
    }
  }
  MixInto(channel, 0, wet, amount);
}

void WrapAround(Samples& channel, std::size_t length) {
  // A tail longer than the loop goes round more than once: with length 100, sample 250 lands on
  // 50.
  for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
  channel.resize(length);
}

float PeakAt(const Stereo& sound, std::size_t i) {
  return std::max(std::abs(sound[0][i]), std::abs(sound[1][i]));
}

float Peak(const Stereo& sound) {
  float peak = 0;
  for (std::size_t i = 0; i < sound[0].size(); ++i) peak = std::max(peak, PeakAt(sound, i));
  return peak;
}

void TrimSilentEnd(Stereo& sound) {
  const float silence = Peak(sound) * kSilence;
  // A wholly silent sound shrinks to nothing here, and SetLevel then refuses it.
  std::size_t length = sound[0].size();
  while (length > 0 && PeakAt(sound, length - 1) <= silence) --length;
  for (Samples& channel : sound) {
    channel.resize(length);
    for (std::size_t i = 0; i < std::min(length, kFadeOutSamples); ++i) {
      // The last sample becomes 0, so the sound does not end in a click.
      channel[length - 1 - i] *= static_cast<float>(i) / kFadeOutSamples;
    }
  }
}

// The root mean square of the loudest moment, which is close to how loud a sound seems.
double Loudness(const Stereo& sound) {
  const std::size_t window = SampleAt(kLevelWindow);
  const auto energyAt = [&](std::size_t i) {
    return (sound[0][i] * sound[0][i] + sound[1][i] * sound[1][i]) / 2;
  };
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < sound[0].size(); ++i) {
    energy += energyAt(i);
    // Dropping the sample that leaves the window keeps a running sum. A sound shorter than the
    // window is measured as if silence followed it.
    if (i >= window) energy -= energyAt(i - window);
    most = std::max(most, energy);
  }
  return std::sqrt(most / static_cast<double>(window));
}

void SetLevel(const Score& score, Stereo& sound) {
  const int line = score.tracks.front().line;
  const double loudness = Loudness(sound);
  if (loudness == 0) throw ContentError(score.path, line, "the score is silent");
  const double gain = std::pow(10, score.level / 20) / loudness;
  // Checked before the samples are scaled. An excess of 2 is reported as 6.0 decibels to take off.
  if (const double excess = gain * Peak(sound) / kHighestPeak; excess > 1) {
    throw ContentError(
        score.path, line,
        fmt::format("it would clip: lower the level by {:.1f}", 20 * std::log10(excess)));
  }
  for (Samples& channel : sound) {
    for (float& sample : channel) sample *= static_cast<float>(gain);
  }
}

}  // namespace

Stereo MixDown(const Score& score) {
  Stereo sound;
  for (const Track& track : score.tracks) AddTrack(score, track, sound);
  if (score.reverb > 0) {
    AddReverb(sound[0], score.reverb, 0);
    AddReverb(sound[1], score.reverb, 29);
  }
  if (score.loopBeats > 0) {
    for (Samples& channel : sound)
      WrapAround(channel, SampleAt(score.loopBeats * 60 / score.tempo));
  } else {
    TrimSilentEnd(sound);
  }
  SetLevel(score, sound);
  return sound;
}

std::string EncodeWav(const Stereo& sound) {
  constexpr int kFrameBytes = 4;
  const auto dataSize = static_cast<std::uint32_t>(sound[0].size() * kFrameBytes);
  std::string wav = "RIFF";
  // Besides the samples, this field is followed by 4 bytes of WAVE, 24 of the format chunk and 8
  // that head the data chunk.
  AppendLittleEndian(wav, 36 + dataSize, 4);
  wav += "WAVEfmt ";
  AppendLittleEndian(wav, 16, 4);  // the size of this chunk
  AppendLittleEndian(wav, 1, 2);   // plain samples
  AppendLittleEndian(wav, 2, 2);   // channels
  AppendLittleEndian(wav, kSampleRate, 4);
  AppendLittleEndian(wav, kSampleRate * kFrameBytes, 4);
  AppendLittleEndian(wav, kFrameBytes, 2);
  AppendLittleEndian(wav, 16, 2);  // bits in a sample
  wav += "data";
  AppendLittleEndian(wav, dataSize, 4);
  for (std::size_t i = 0; i < sound[0].size(); ++i) {
    for (const Samples& channel : sound) {
      // A negative value wraps round in the unsigned type, whose low 16 bits are then its two's
      // complement. Samples must lie within -1 to 1, which SetLevel sees to.
      AppendLittleEndian(wav, static_cast<std::uint32_t>(std::lround(channel[i] * 32767)), 2);
    }
  }
  return wav;
}

}  // namespace qb
