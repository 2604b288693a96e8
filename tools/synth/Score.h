#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qb {

inline constexpr int kSampleRate = 44100;

// Values that something glides through, evenly spaced over the length of a note.
using Glide = std::vector<double>;

// One sine wave of a tone. A decay is the time in which a level falls to 37%; 0 is for ever.
struct Partial {
  double ratio;
  double level;
  double decay;
};

// A band-pass filter.
struct Band {
  Glide hertz;
  double sharpness;
};

struct Noise {
  double level;
  double decay;
  Band band;
};

// How notes sound. Times are in seconds, intervals in semitones.
struct Instrument {
  std::vector<Partial> partials;
  std::vector<Noise> noises;
  std::optional<Band> formant;
  double attack = 0.003;
  double release = 0.05;
  double bend = 0;
  double bendTime = 1;
  double vibratoRate = 0;
  double vibratoDepth = 0;
  double tremoloRate = 0;
  double tremoloDepth = 0;
};

// Pitches count semitones, with the A of 440 Hz at 69. Times are in steps of the track.
struct Note {
  Glide pitch;
  int start;
  int length = 1;
  double volume = 1;
  int placeInChord = 0;
};

struct Track {
  int line;
  Instrument instrument;
  double stepsPerBeat = 1;
  double volume = 1;
  double pan = 0;
  double transpose = 0;
  double strum = 0;  // seconds between the notes of a chord
  int length = 0;
  std::vector<Note> notes;
};

// A sound effect or a tune, as docs/sound.md describes it.
struct Score {
  std::string path;
  double tempo = 60;
  double beatsPerBar = 4;
  double swing = 0.5;
  double loopBeats = 0;  // 0 for a sound that plays once
  double reverb = 0;
  double level = -24;
  std::map<std::string, Instrument, std::less<>> instruments;
  std::vector<Track> tracks;
};

}  // namespace qb
