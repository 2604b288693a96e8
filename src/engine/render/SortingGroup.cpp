/*
 * Registers the component that GatherEntries folds into a single entry.
 */
#include "engine/render/SortingGroup.h"

#include "engine/scene/ComponentRegistry.h"

namespace qb {

QB_COMPONENT(SortingGroup);

}  // namespace qb
