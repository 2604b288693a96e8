#pragma once

#include "engine/base/Enum.h"

namespace qb {

// What a tutorial step asks the player to do.
QB_ENUM(E_TutorialType, None, Control, Get_Money, Open_FrontDoor, Open_PizzaMaker, Open_Counter,
        Open_CokeMaker, Guide_StackPizza, Guide_StackCoke, Guide_StackBox, Guide_Display,
        Guide_SellItem, Get_CounterMoney, Open_Table_1, Open_Table_2, Open_Table_4, Guide_WakeupCat,
        Guide_HireStaff, Open_BoxMaker, Open_BoxDisplay, Guide_PizzaBoxDisplayPizza,
        Guide_DisplayBox, Guide_SellBox, Guide_MakeBox, Guide_UpgradeIcon,
        Guide_FacilityUpgradeIcon, Guide_WorldMapIcon, Guide_HRHireStaff, Guide_UpgradePlayer,
        Guide_AutoPlay, Guide_FacilityUpgrade, Guide_PizzaBoxStackPizza, Guide_SelectStaff);

}  // namespace qb
