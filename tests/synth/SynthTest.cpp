/*
 * Renders short scores to samples and measures their pitch, length and level, then checks the
 * clips that the build has made. Played turns the text of a score into one channel of sound, and
 * Hertz finds the pitch in a stretch of it. The last test renders nothing: it reads the WAV files
 * under assets/Audio, relative to the working directory, so they have to be built first.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/base/Errors.h"
#include "engine/base/Files.h"
#include "tools/synth/Mixdown.h"
#include "tools/synth/ScoreParser.h"

namespace qb {
namespace {

std::vector<float> Played(const std::string& score) {
  ScoreParser parser;
  parser.Read("instruments.txt", "instrument sine\npartial 1 1 0\nenvelope 0.005 0.2");
  parser.Read("a.score", score);
  return MixDown(parser.Finish())[0];
}

// Counts the rises through zero.
double Hertz(const std::vector<float>& samples, double from, double to) {
  int rises = 0;
  // The stretch must stop short of the last sample, since at(i + 1) throws past the end.
  for (auto i = static_cast<size_t>(from * kSampleRate); i < to * kSampleRate; ++i) {
    rises += samples.at(i) <= 0 && samples.at(i + 1) > 0;
  }
  return rises / (to - from);
}

TEST(Synth, PlaysNotesAtTheirPitchTimeAndLevel) {
  // A beat lasts half a second here: A4 sounds until 1 s, the rests last until 2 s and the phrase
  // until 4 s. The fade of 0.2 s makes it 4.2 s, and is why silence is measured from 1.3 s.
  const std::vector<float> samples =
      Played("tempo 120\nlevel -20\nphrase up C#5 - # held\ntrack sine\nA4 - . . | $up*2 |");
  EXPECT_NEAR(Hertz(samples, 0, 1), 440, 1);
  EXPECT_EQ(Hertz(samples, 1.3, 1.9), 0);
  EXPECT_NEAR(Hertz(samples, 2, 3), 554.4, 1);
  EXPECT_NEAR(samples.size() / 44100.0, 4.2, 0.02);
  // -20 decibels is a factor of 0.1, and a sine peaks at the square root of 2 times its effective
  // level.
  EXPECT_NEAR(std::ranges::max(Played("level -20\ntrack sine\nA4")), 0.1 * std::sqrt(2), 0.002);
}

TEST(Synth, ALoopRepeatsShortTracksAndCarriesItsTailRound) {
  const std::vector<float> samples = Played("loop 4\ntrack sine\n. A4");
  EXPECT_EQ(samples.size(), 4u * kSampleRate);
  EXPECT_NEAR(Hertz(samples, 3, 3.5), 440, 2);
  // The track rests here, so what sounds is the tail of the note that ends at 4 s. In 0.1 s there
  // are 44 rises, and one more or less shifts the result by 10 Hz.
  EXPECT_NEAR(Hertz(samples, 0, 0.1), 440, 10);
}

TEST(Synth, NamesFileLineAndCauseOfAMistake) {
  // A mistake inside a phrase is reported at the phrase's own line, not where it is played, and a
  // track that doesn't fill the loop at the line of its "track".
  const std::pair<const char*, const char*> cases[] = {
      {"track sine\nC4 H4", "a.score:2: 'H4' is not a note"},
      {"phrase a C4 Q\ntrack sine\n$a", "a.score:1: 'Q' is not a note"},
      {"track sine\n\nC4 D4 E4 |", "a.score:3: a bar line stands after 0.75 bars"},
      {"track sine\n. -", "a.score:2: '-' follows no note"},
      {"track sine\n$tune", "a.score:2: there is no phrase $tune"},
      {"track kazoo", "a.score:1: a track needs the name of an instrument"},
      {"track sine loud=2", "a.score:1: 'loud=2' is no setting"},
      {"tempo fast", "a.score:1: 'fast' is not a number"},
      {"instrument a\npartial 1", "a.score:2: 'partial' takes 3"},
      {"loop 4\ntrack sine\nC4*3", "a.score:2: a track of 3 beats does not fill a loop of 4"},
      {"level -1\ntrack sine\nC4", "it would clip"},
      {"track sine volume=0\nC4", "the score is silent"}};
  for (const auto& [score, message] : cases) {
    EXPECT_THAT([&] { Played(score); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
  }
}

// An effect begins and ends in silence and a loop runs on into its beginning, so either way the
// step from the last sample to the first is no larger than the steps around it.
TEST(BuiltClips, HaveHeadroomAndNoClickAtEitherEnd) {
  int tunes = 0;
  for (const auto& file : std::filesystem::directory_iterator("assets/Audio")) {
    SCOPED_TRACE(file.path());
    const std::string wav = ReadFile(file.path()).value();
    std::vector<std::int16_t> samples((wav.size() - 44) / 2);
    std::memcpy(samples.data(), &wav[44], wav.size() - 44);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_LT(std::max<int>(highest, -lowest), 16384);

    // Samples of the two channels alternate, so the previous one of the same channel is two back.
    // The modulo takes samples 0 and 1 round to the last pair, which is the seam.
    const auto stepTo = [&](size_t i) {
      return std::abs(samples[i] - samples[(i + samples.size() - 2) % samples.size()]);
    };
    int largestNearby = 0;
    for (size_t i = 2; i < 100; ++i) {
      largestNearby = std::max({largestNearby, stepTo(i), stepTo(samples.size() - i)});
    }
    EXPECT_LE(std::max(stepTo(0), stepTo(1)), largestNearby + 1);

    if (file.path().stem().string().starts_with("BGM_")) {
      ++tunes;
      EXPECT_GE(samples.size() / 2, 30u * kSampleRate);
    }
  }
  // Without this count, a folder with no tunes in it would pass.
  EXPECT_GE(tunes, 3);
}

}  // namespace
}  // namespace qb
