#pragma once

#include "engine/base/Enum.h"

namespace qb {

// The language that the player reads; it chooses a column of the text table.
QB_ENUM(Language, None, En, Ko, Ja, DE, ES, Fr, ID, MS, pt_PT, th, vi, zh_CN, zh_TV);

}  // namespace qb
