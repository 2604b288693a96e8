#pragma once

#include "engine/base/Enum.h"

namespace qb {

// What a rewarded advertisement is watched for. Analytics gets the name, and the advertisement
// history is stored under the number.
QB_ENUM(ADRewardLogType, Null, Offline2x, Time_Money1, Time_Money2, Time_Money3, Ad_Skip_Ticket,
        Bottom_Speed, Bottom_Stack, Bottom_Money, Staff_Speed, Staff_Stack, Player_Stack,
        Player_Speed, Hire_Staff, Money_Up, Player_Auto);

}  // namespace qb
