#pragma once

#include "engine/base/Enum.h"

namespace qb {

// How a change is spread over its time. Unset is OutQuad, and Step holds still until the end.
QB_ENUM(Ease, Unset, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
        OutCubic, InOutCubic, InBack, OutBack, OutElastic, OutBounce);

// Seconds that count as none when times are compared, so that 0.1 s is six frames and not seven.
inline constexpr float kTimeSlack = 1e-4f;

// The share of the way at a share of the time. Back and Elastic overshoot.
float Eased(Ease ease, float time);

}  // namespace qb
