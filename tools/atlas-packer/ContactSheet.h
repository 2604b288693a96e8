#pragma once

#include <string>
#include <vector>

#include "tools/atlas-packer/Sheet.h"

namespace qb {

// Writes a PNG for the artist to look at: every drawing in its box, with its name and its pivot.
void WriteContactSheet(const std::vector<Drawing>& drawings, double scale, const std::string& path);

}  // namespace qb
