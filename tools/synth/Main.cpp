/*
 * Reads the named files into one parser, mixes the finished score and writes it as a WAV file;
 * wrong usage exits with 2, an error with 1.
 */
#include <fmt/core.h>

#include <exception>

#include "engine/base/Errors.h"
#include "engine/base/Files.h"
#include "tools/synth/Mixdown.h"
#include "tools/synth/ScoreParser.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    fmt::print(stderr, "usage: synth OUTPUT.wav [INSTRUMENTS...] SCORE\n");
    return 2;
  }
  try {
    qb::ScoreParser parser;
    // In order, because a score can only use instruments and phrases already read.
    for (int i = 2; i < argc; ++i) {
      const std::optional<std::string> text = qb::ReadFile(argv[i]);
      if (!text) throw qb::ContentError(argv[i], 1, "cannot be read");
      parser.Read(argv[i], *text);
    }
    qb::WriteFile(argv[1], qb::EncodeWav(qb::MixDown(parser.Finish())));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
