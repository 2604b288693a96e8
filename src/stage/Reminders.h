#pragma once

namespace qb {

// Schedules the notifications that call the player back: one a day from now, and one at each of
// the next 9, 12, 18 and 21 o'clock.
void SetLocalPush();

}  // namespace qb
