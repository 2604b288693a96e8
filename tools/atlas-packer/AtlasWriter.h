#pragma once

#include <string>
#include <vector>

#include "tools/atlas-packer/Sheet.h"

namespace qb {

// Packs the drawings onto as few pages as hold them. Writes the index to `indexPath`
// (<Atlas>.xml) and the pages beside it (<Atlas>_0.pixels, ...); docs/art.md has the format.
void WriteAtlas(const std::vector<Drawing>& drawings, double scale, const std::string& indexPath);

}  // namespace qb
