#pragma once

#include "engine/base/Enum.h"

namespace qb {

// The visual effects; content/scriptable/PrefabManager.xml gives each its template.
QB_ENUM(VFX_Type, VFX_Smoke_02, VFX_Smoke_03, VFX_Buff_CH, VFX_Buff_NPC, VFX_Spawn_NPC,
        VFX_Change_CH, VFX_ForceMachine, VFX_Buff_Machine, VFX_ConfettiExplosion,
        VFX_FacilityComplete);

}  // namespace qb
