#pragma once

#include <string>

#include "tools/pace/Playthrough.h"

namespace qb {

// An SVG picture of a playthrough: the income over time with a dot for each slot, and below it the
// wait before each purchase.
std::string PlotPace(const Playthrough& play);

}  // namespace qb
