#pragma once

#include "tables/TableManager.h"
#include "ui/Icons.h"

namespace qb {

// What a shop sells. The world map leaves that to the stage, and says ALL.
enum class E_Stage_Concept : unsigned { DONUT = 1, CHICKEN = 2, BURGER = 3, ALL = 99 };

// A stage's logo, and its shop seen from outside.
inline const Sprite* LoadStageLogo(int stage) {
  return LoadIcon(TableManager::Stage_Base().Find(stage).PopupLogoImage);
}
inline const Sprite* LoadStagePicture(int stage) {
  return LoadIcon(TableManager::Stage_Base().Find(stage).OpenPopupImage);
}

}  // namespace qb
