#pragma once

#include <string>

#include "engine/base/Bitmap.h"

namespace qb {

// The file that an atlas page is kept in: its width and height in four bytes each, then its pixels
// as they lie in memory, in one Zstandard frame. It is read several times faster than a PNG.
// Both throw FatalError when they fail.
Bitmap LoadPixelFile(const std::string& path);
void SavePixelFile(const Bitmap& bitmap, const std::string& path);

}  // namespace qb
