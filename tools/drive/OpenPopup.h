#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb {

// Shows the popup of that class as the game would, where that takes no arguments, and otherwise
// bare, as its template has it. False when there is no such popup.
bool OpenPopup(std::string_view className);
// The class names that OpenPopup knows, in alphabetical order.
std::vector<std::string> PopupNames();

}  // namespace qb
