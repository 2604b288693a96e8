#pragma once

#include <string>

#include "core/GameUtil.h"
#include "engine/base/Strings.h"

namespace qb {

// How long a reward lasts: "3 min".
inline std::string RewardMinutesText(const std::string& minutes) {
  constexpr int kMinutesText = 1110;
  return FillIn(GameUtil::GetDes(kMinutesText), {minutes});
}

}  // namespace qb
