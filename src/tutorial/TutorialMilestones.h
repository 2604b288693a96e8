#pragma once

#include "tables/TutorialType.h"

namespace qb {

// Tells analytics that a step of this type was cleared. Each milestone goes out once a device, and
// some types have none.
void LogTutorialMilestone(E_TutorialType type);

}  // namespace qb
