#pragma once

#include <string_view>

namespace qb {

// Shows the popup of that class as the game would, where that takes no arguments, and otherwise
// bare, as its template has it. False when there is no such popup.
bool OpenPopup(std::string_view className);

}  // namespace qb
