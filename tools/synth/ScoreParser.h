#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/Score.h"

namespace qb {

// Reads score files, one after the other, into one score. Throws ContentError for a mistake.
class ScoreParser {
 public:
  void Read(const std::string& path, std::string_view text);
  // Checks what can only be checked at the end.
  Score Finish();

 private:
  using Words = std::vector<std::string_view>;

  void ReadLine(const Words& words);
  bool ReadSetting(const Words& words);
  bool ReadInstrumentLine(const Words& words);
  void BeginTrack(const Words& words);
  void ExtendPhrase(const Words& words);

  // The words with their phrases and repeats written out.
  std::vector<std::string> Expand(Words::const_iterator first, Words::const_iterator last) const;
  void AddStep(Track& track, std::string_view step) const;
  void AddChord(Track& track, std::string_view chord) const;

  void ExpectValues(const Words& words, std::size_t count) const;
  double Number(std::string_view word, double min, double max) const;
  double Pitch(std::string_view word) const;
  Band ReadBand(std::string_view hertz, std::string_view sharpness) const;
  [[noreturn]] void Fail(std::string_view cause) const;

  Score _score;
  int _line = 0;
  std::map<std::string, std::vector<std::string>, std::less<>> _phrases;
  // What the following lines belong to; at most one is set.
  Instrument* _instrument = nullptr;
  Track* _track = nullptr;
};

}  // namespace qb
