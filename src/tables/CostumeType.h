#pragma once

#include "engine/base/Enum.h"

namespace qb {

// The slot in which a costume is worn.
QB_ENUM(CostumeType, None, Head, Body, Accessory, Vehicle);

// How rare a costume is.
QB_ENUM(GradeType, None, Normal, Rare, Unique);

}  // namespace qb
