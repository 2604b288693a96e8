#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/synth/Score.h"

namespace qb {

// Left and right, of one length, from -1 to 1.
using Stereo = std::array<std::vector<float>, 2>;

// Plays a score at its level. In a loop, whatever rings past the end is heard at the beginning, so
// there is no seam. Throws ContentError when the result is silent or would clip.
Stereo MixDown(const Score& score);

// A 16-bit WAV file.
std::string EncodeWav(const Stereo& sound);

}  // namespace qb
