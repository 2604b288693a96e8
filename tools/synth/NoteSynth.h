#pragma once

#include <vector>

#include "tools/synth/Score.h"

namespace qb {

// The samples of one note that is held for some seconds and then released. It begins and ends in
// silence, and the same note always gives the same samples.
std::vector<float> SynthesizeNote(const Instrument& instrument, const Glide& pitch, double seconds);

}  // namespace qb
