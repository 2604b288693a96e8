#pragma once

#include "tables/TutorialType.h"

namespace qb {

// The rows of the upgrade screen that the tutorial has the player buy: speed, and hiring.
inline constexpr int kGuidedPlayerRow = 1;
inline constexpr int kGuidedStaffRow = 2;

// Whether the purse holds the price of the upgrade that a step of this type has the player buy. A
// highlight leaves no way but to press, so it must not come before that.
bool CanAffordTutorialStep(E_TutorialType type);

}  // namespace qb
