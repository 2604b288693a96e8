#pragma once

#include <string_view>

namespace qb {

// Whether one version, "a.b.c", comes before another. A text of any other shape is neither older
// nor newer than anything.
bool IsOlderVersion(std::string_view version, std::string_view other);

}  // namespace qb
