#pragma once

#include "core/SoundManager.h"

namespace qb {

// The interface is up before the sounds are loaded, and is silent until they are.
inline void PlayInterfaceSound(SFXType sound) {
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySFX(sound);
}

}  // namespace qb
