/*
 * Computes the samples of one note from an instrument and a glide of pitches. The pitch is first
 * worked out as a frequency for each sample, which the partials then follow as summed sine waves.
 * A formant filters that sum before noise is added, so it colours the tone alone, and the envelope
 * shapes the whole at the end. The buffer covers the held time and the release from the start, so
 * the stages work in place.
 */
#include "tools/synth/NoteSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace qb {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kSampleTime = 1.0 / kSampleRate;
// Partials above this would only be shrill, or fold back as noise.
constexpr double kHighestHertz = 12000;
constexpr double kInaudible = 1e-4;
// A player lets a note settle before adding vibrato.
constexpr double kVibratoOnset = 0.25;

// The glide 60, 64, 67 at share 0.75 gives place 1.5 and so 65.5, halfway from 64 to 67. During
// the release the last value stays. The glide must not be empty.
double ValueAlong(const Glide& glide, double share) {
  const double place = std::min(share, 1.0) * static_cast<double>(glide.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return std::lerp(glide[before], glide[std::min(before + 1, glide.size() - 1)],
                   place - std::floor(place));
}

// What a level is multiplied by from one sample to the next.
double DecayFactor(double decay) { return decay > 0 ? std::exp(-kSampleTime / decay) : 1; }

// A state-variable filter, which stays stable while its frequency moves.
void ApplyBand(const Band& band, double seconds, std::vector<float>& samples) {
  const double damping = 1 / band.sharpness;
  double bandState = 0;
  double lowState = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Worked out anew for each sample because the band may glide. The frequency must stay below
    // half the sample rate, where the tangent has its pole.
    const double gain =
        std::tan(kTurn / 2 * kSampleTime * ValueAlong(band.hertz, i * kSampleTime / seconds));
    const double passed =
        (bandState + gain * (samples[i] - lowState)) / (1 + gain * (gain + damping));
    bandState = 2 * passed - bandState;
    lowState += 2 * gain * passed;
    // Scaling by the damping gives the middle of the band a gain of 1 at any sharpness.
    samples[i] = static_cast<float>(passed * damping);
  }
}

std::vector<double> HertzOverTime(const Instrument& instrument, const Glide& pitch, double seconds,
                                  std::size_t length) {
  std::vector<double> hertz(length);
  for (std::size_t i = 0; i < length; ++i) {
    const double time = i * kSampleTime;
    const double bend = instrument.bend * std::exp(-time / instrument.bendTime);
    const double vibrato = instrument.vibratoDepth * std::min(time / kVibratoOnset, 1.0) *
                           std::sin(kTurn * instrument.vibratoRate * time);
    // Pitch, bend and vibrato add up in semitones: a sum of 69 gives 440 Hz and 81 gives 880.
    hertz[i] = 440 * std::exp2((ValueAlong(pitch, time / seconds) + bend + vibrato - 69) / 12);
  }
  return hertz;
}

void AddPartial(const Partial& partial, const std::vector<double>& hertz,
                std::vector<float>& samples) {
  // Judged by the highest frequency of the whole note, so a partial does not drop out midway
  // through a glide.
  if (std::ranges::max(hertz) * partial.ratio > kHighestHertz) return;
  const double decay = DecayFactor(partial.decay);
  double level = partial.level;
  double phase = 0;
  for (std::size_t i = 0; i < samples.size() && level > kInaudible; ++i, level *= decay) {
    samples[i] += static_cast<float>(level * std::sin(phase));
    // Summed step by step, not computed from the time, so the wave has no jumps while the pitch
    // moves.
    phase += kTurn * kSampleTime * hertz[i] * partial.ratio;
  }
}

// The noises of a note share the generator, so a second one draws on from where the first stopped
// and gets a different hiss.
void AddNoise(const Noise& noise, double seconds, std::minstd_rand& chance,
              std::vector<float>& samples) {
  std::vector<float> hiss(samples.size());
  for (float& sample : hiss) sample = static_cast<float>(2.0 * chance() / chance.max() - 1);
  // Twice, for skirts steep enough to keep low noises free of hiss.
  ApplyBand(noise.band, seconds, hiss);
  ApplyBand(noise.band, seconds, hiss);
  const double decay = DecayFactor(noise.decay);
  double level = noise.level;
  for (std::size_t i = 0; i < samples.size(); ++i, level *= decay) {
    samples[i] += static_cast<float>(level * hiss[i]);
  }
}

void ApplyEnvelope(const Instrument& instrument, double seconds, std::vector<float>& samples) {
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double time = i * kSampleTime;
    const double rise = 0.5 - 0.5 * std::cos(kTurn / 2 * std::min(time / instrument.attack, 1.0));
    // Stays 1 while the note is held, then falls to 0 over the release. It is applied squared, so
    // halfway through the release the level is a quarter.
    const double fall = 1 - std::clamp((time - seconds) / instrument.release, 0.0, 1.0);
    const double dip = 0.5 - 0.5 * std::cos(kTurn * instrument.tremoloRate * time);
    samples[i] *= static_cast<float>(rise * fall * fall * (1 - instrument.tremoloDepth * dip));
  }
}

}  // namespace

std::vector<float> SynthesizeNote(const Instrument& instrument, const Glide& pitch,
                                  double seconds) {
  std::vector<float> samples(
      static_cast<std::size_t>((seconds + instrument.release) * kSampleRate));
  const std::vector<double> hertz = HertzOverTime(instrument, pitch, seconds, samples.size());
  for (const Partial& partial : instrument.partials) AddPartial(partial, hertz, samples);
  if (instrument.formant) ApplyBand(*instrument.formant, seconds, samples);

  // Each pitch has noise of its own, so a drum played on several never sounds quite the same.
  std::minstd_rand chance(static_cast<unsigned>(std::abs(pitch.front()) * 7919) + 1);
  for (const Noise& noise : instrument.noises) AddNoise(noise, seconds, chance, samples);
  ApplyEnvelope(instrument, seconds, samples);
  return samples;
}

}  // namespace qb
