/*
 * Reads score text line by line into one Score, and throws a ContentError with the file and line
 * at the first mistake. The first word of a line decides its meaning, together with the instrument
 * or track that is open at that point. Phrases are unfolded into plain steps before they reach a
 * track, whose length counts the steps so far and gives the next note its start. Instruments and
 * phrases outlast a single file, so several can be read before the tracks are finally checked
 * against the loop.
 */
#include "tools/synth/ScoreParser.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Errors.h"
#include "engine/base/Strings.h"

namespace qb {
namespace {

// A named number of a score or a track, and the values that it may take.
template <class Owner>
struct Setting {
  std::string_view name;
  double Owner::* value;
  double min;
  double max;
};

// The lower limits of tempo and bar also keep them above 0, as both are divided by.
constexpr Setting<Score> kScoreSettings[] = {
    {"tempo", &Score::tempo, 20, 400},   {"bar", &Score::beatsPerBar, 1, 16},
    {"swing", &Score::swing, 0.5, 0.75}, {"loop", &Score::loopBeats, 1, 1000},
    {"reverb", &Score::reverb, 0, 1},    {"level", &Score::level, -60, 0}};

constexpr Setting<Track> kTrackSettings[] = {{"steps", &Track::stepsPerBeat, 0.25, 100},
                                             {"volume", &Track::volume, 0, 4},
                                             {"pan", &Track::pan, -1, 1},
                                             {"transpose", &Track::transpose, -48, 48},
                                             {"strum", &Track::strum, 0, 0.5}};

constexpr double kLongest = 30;
constexpr double kMiddleA = 69;

// Measures the distance to the nearest multiple, so 2.9999999 still counts as a multiple of 1.
// Zero is a multiple of any length, which lets a score without a loop pass.
bool IsMultiple(double value, double unit) { return std::abs(std::remainder(value, unit)) < 1e-6; }

// A sharp sign is part of a note's name; only one that begins a word begins a comment.
std::vector<std::string_view> WordsBeforeComment(std::string_view line) {
  std::vector<std::string_view> words = SplitWords(line);
  words.erase(std::ranges::find_if(words, [](auto word) { return word.starts_with('#'); }),
              words.end());
  return words;
}

}  // namespace

// Closes whatever the file before left open, so a new file must begin its own instrument or track.
void ScoreParser::Read(const std::string& path, std::string_view text) {
  _score.path = path;
  _line = 0;
  _instrument = nullptr;
  _track = nullptr;
  for (const std::string_view line : Split(text, '\n')) {
    ++_line;
    const Words words = WordsBeforeComment(line);
    if (!words.empty()) ReadLine(words);
  }
}

Score ScoreParser::Finish() {
  if (_score.tracks.empty()) Fail("the score has no track");
  for (const Track& track : _score.tracks) {
    // Fail reports this line, so an error points to where the track begins.
    _line = track.line;
    if (track.notes.empty()) Fail("the track has no notes");
    const double beats = track.length / track.stepsPerBeat;
    // A track of 32 steps at 4 to the beat has 8 beats: it fills a loop of 16 but not one of 12.
    if (!IsMultiple(_score.loopBeats, beats)) {
      Fail(fmt::format("a track of {} beats does not fill a loop of {}", beats, _score.loopBeats));
    }
  }
  return _score;
}

// Inside a track, lines without one of the three keywords are steps, so a score setting has to
// stand before the track or after a later instrument line. A phrase leaves the open instrument or
// track as it was.
void ScoreParser::ReadLine(const Words& words) {
  if (words[0] == "instrument") {
    ExpectValues(words, 1);
    const auto [entry, isNew] = _score.instruments.try_emplace(std::string(words[1]));
    if (!isNew) Fail(fmt::format("there already is an instrument '{}'", words[1]));
    // A map does not move its entries, so this stays valid as instruments are added.
    _instrument = &entry->second;
    _track = nullptr;
  } else if (words[0] == "track") {
    BeginTrack(words);
  } else if (words[0] == "phrase") {
    ExtendPhrase(words);
  } else if (_track) {
    for (const std::string& step : Expand(words.begin(), words.end())) AddStep(*_track, step);
  } else if (!ReadSetting(words) && !(_instrument && ReadInstrumentLine(words))) {
    Fail(fmt::format("'{}' means nothing here", words[0]));
  }
}

// Returns false for an unknown name, so that ReadLine can try the line as part of an instrument; a
// known name with a bad value throws.
bool ScoreParser::ReadSetting(const Words& words) {
  const auto* setting = std::ranges::find(kScoreSettings, words[0], &Setting<Score>::name);
  if (setting == std::end(kScoreSettings)) return false;
  ExpectValues(words, 1);
  _score.*setting->value = Number(words[1], setting->min, setting->max);
  return true;
}

bool ScoreParser::ReadInstrumentLine(const Words& words) {
  Instrument& instrument = *_instrument;
  // A matching name with the wrong number of values throws here, so it cannot fall through to the
  // next test.
  const auto is = [&](std::string_view name, std::size_t valueCount) {
    if (words[0] == name) ExpectValues(words, valueCount);
    return words[0] == name;
  };
  if (is("partial", 3)) {
    instrument.partials.push_back(
        {Number(words[1], 0.1, 64), Number(words[2], 0, 8), Number(words[3], 0, kLongest)});
  } else if (is("harmonics", 3)) {
    const double slope = Number(words[2], 0, 8);
    const double decay = Number(words[3], 0, kLongest);
    // With slope 1 and decay 2, the second partial gets level 0.5 and decay 2 / 2^0.8 = 1.15. A
    // decay of 0 stays 0 and so lasts.
    for (int n = 1; n <= Number(words[1], 1, 64); ++n) {
      instrument.partials.push_back({1.0 * n, std::pow(n, -slope), decay / std::pow(n, 0.8)});
    }
  } else if (is("noise", 4)) {
    instrument.noises.push_back(
        {Number(words[1], 0, 8), Number(words[2], 0, kLongest), ReadBand(words[3], words[4])});
  } else if (is("formant", 2)) {
    // Replaces an earlier formant, whereas partials and noises add up.
    instrument.formant = ReadBand(words[1], words[2]);
  } else if (is("envelope", 2)) {
    instrument.attack = Number(words[1], 0.001, kLongest);
    instrument.release = Number(words[2], 0.005, kLongest);
  } else if (is("bend", 2)) {
    instrument.bend = Number(words[1], -48, 48);
    instrument.bendTime = Number(words[2], 0.001, kLongest);
  } else if (is("vibrato", 2)) {
    instrument.vibratoRate = Number(words[1], 0, 100);
    instrument.vibratoDepth = Number(words[2], 0, 12);
  } else if (is("tremolo", 2)) {
    instrument.tremoloRate = Number(words[1], 0, 100);
    instrument.tremoloDepth = Number(words[2], 0, 1);
  } else {
    return false;
  }
  return true;
}

void ScoreParser::BeginTrack(const Words& words) {
  const auto instrument = _score.instruments.find(words.size() > 1 ? words[1] : "");
  if (instrument == _score.instruments.end()) Fail("a track needs the name of an instrument");
  _instrument = nullptr;
  // Adding a track may move the others in memory, so the pointer is taken anew and refers to the
  // newest one alone.
  _track = &_score.tracks.emplace_back(Track{_line, instrument->second});
  for (std::size_t i = 2; i < words.size(); ++i) {
    const Words sides = Split(words[i], '=');
    const auto* setting = std::ranges::find(kTrackSettings, sides[0], &Setting<Track>::name);
    if (setting == std::end(kTrackSettings) || sides.size() != 2) {
      Fail(fmt::format("'{}' is no setting of a track", words[i]));
    }
    _track->*setting->value = Number(sides[1], setting->min, setting->max);
  }
}

void ScoreParser::ExtendPhrase(const Words& words) {
  if (words.size() < 3) Fail("a phrase needs a name and some steps");
  const std::vector<std::string> steps = Expand(words.begin() + 2, words.end());
  // A wrong note is reported here, where it is written.
  Track trial{};
  // The trial track is thrown away. Holds and bar lines depend on where the phrase is placed, so
  // AddStep checks them once a track takes it.
  for (const std::string& step : steps) {
    if (step != "|" && step != "-" && step != ".") AddChord(trial, step);
  }
  // Further lines of the same name lengthen the phrase. Tracks that took it earlier have their own
  // notes and do not change.
  std::vector<std::string>& phrase = _phrases[std::string(words[1])];
  phrase.insert(phrase.end(), steps.begin(), steps.end());
}

std::vector<std::string> ScoreParser::Expand(Words::const_iterator first,
                                             Words::const_iterator last) const {
  std::vector<std::string> steps;
  for (; first != last; ++first) {
    const Words sides = Split(*first, '*');
    std::vector<std::string> once{std::string(sides[0])};
    if (sides[0].starts_with('$')) {
      const auto phrase = _phrases.find(sides[0].substr(1));
      if (phrase == _phrases.end()) Fail(fmt::format("there is no phrase {}", sides[0]));
      once = phrase->second;
    }
    // C4*3 gives three steps, and $riff*2 the phrase twice. A fraction is cut off: 2.5 counts down
    // to 1.5, then 0.5 ends it after two.
    for (double left = sides.size() > 1 ? Number(sides[1], 1, 1000) : 1; left >= 1; --left) {
      steps.insert(steps.end(), once.begin(), once.end());
    }
  }
  return steps;
}

void ScoreParser::AddStep(Track& track, std::string_view step) const {
  if (step == "|") {
    // A bar line adds no step. After 16 steps, at 4 to the beat and 4 beats to the bar, it stands
    // after 1 bar.
    const double bars = track.length / track.stepsPerBeat / _score.beatsPerBar;
    if (!IsMultiple(bars, 1)) Fail(fmt::format("a bar line stands after {:.2f} bars", bars));
    return;
  }
  if (step == "-") {
    // A note sounds if it ends exactly where the track does, so C4 - - becomes one note of length
    // 3, and a chord is held as a whole. The track itself grows only afterwards, or no note would
    // match.
    const auto isSounding = [&](const Note& note) {
      return note.start + note.length == track.length;
    };
    if (std::ranges::none_of(track.notes, isSounding)) Fail("'-' follows no note");
    for (Note& note : track.notes) note.length += isSounding(note);
  } else if (step != ".") {
    AddChord(track, step);
  }
  ++track.length;
}

void ScoreParser::AddChord(Track& track, std::string_view chord) const {
  const Words sides = Split(chord, '@');
  const double volume = sides.size() > 1 ? Number(sides[1], 0, 4) : 1;
  int place = 0;
  for (const std::string_view voice : Split(sides[0], '+')) {
    Note note{.start = track.length, .volume = volume, .placeInChord = place++};
    for (const std::string_view name : Split(voice, '>')) note.pitch.push_back(Pitch(name));
    track.notes.push_back(std::move(note));
  }
}

void ScoreParser::ExpectValues(const Words& words, std::size_t count) const {
  if (words.size() != count + 1) Fail(fmt::format("'{}' takes {} value(s)", words[0], count));
}

double ScoreParser::Number(std::string_view word, double min, double max) const {
  const std::optional<double> value = ParseNumber<double>(word);
  if (value && *value >= min && *value <= max) return *value;
  Fail(fmt::format("'{}' is not a number from {} to {}", word, min, max));
}

double ScoreParser::Pitch(std::string_view word) const {
  if (word == "x") return kMiddleA;
  // A letter's position is its distance from C in semitones, with blanks for the black keys: E is
  // 4 and A is 9.
  constexpr std::string_view kLetters = "C D EF G A B";
  const bool isAltered = word.size() == 3 && (word[1] == '#' || word[1] == 'b');
  // The length is tested first, so an empty word is refused before its characters are read.
  const bool isNote = (word.size() == 2 || isAltered) && kLetters.find(word[0]) != word.npos &&
                      word.back() >= '0' && word.back() <= '8';
  if (!isNote) Fail(fmt::format("'{}' is not a note such as C4, F#5 or Bb3", word));
  const int accidental = !isAltered ? 0 : word[1] == '#' ? 1 : -1;
  // A4 gives 12 * 5 + 9 = 69, and Bb3 gives 12 * 4 + 11 - 1 = 58.
  return 12 * (word.back() - '0' + 1) + static_cast<int>(kLetters.find(word[0])) + accidental;
}

Band ScoreParser::ReadBand(std::string_view hertz, std::string_view sharpness) const {
  Band band{.sharpness = Number(sharpness, 0.2, 50)};
  // 300>900 makes a band that glides. The upper limit of 16000 stays below half the sample rate,
  // as the filter in the synthesis needs.
  for (const std::string_view word : Split(hertz, '>'))
    band.hertz.push_back(Number(word, 20, 16000));
  return band;
}

// Throws, so callers rely on nothing after it being run.
void ScoreParser::Fail(std::string_view cause) const {
  throw ContentError(_score.path, _line, cause);
}

}  // namespace qb
