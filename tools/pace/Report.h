#pragma once

#include <string>

#include "tools/pace/Playthrough.h"

namespace qb {

// As "12:05".
std::string MinutesAndSeconds(double seconds);

// The first sale, and a line for each shop.
std::string Milestones(const Playthrough& play);

// A line for each slot of a shop, with how the shop ran while the bot saved up for it.
std::string SlotBySlot(const ShopVisit& shop);

}  // namespace qb
