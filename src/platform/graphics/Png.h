#pragma once

#include <string>

#include "engine/base/Bitmap.h"

namespace qb {

// Both take the pixels as they are, and throw FatalError when they fail.
Bitmap LoadPng(const std::string& path);
void SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace qb
