#pragma once

#include "engine/render/Drawable.h"

namespace qb {

// Makes everything on and below its node take one place in the drawing order, so that nothing from
// outside comes between the parts of a cat. Inside, the parts are sorted among themselves.
class SortingGroup : public Sortable {};

}  // namespace qb
