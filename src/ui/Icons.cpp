/*
 * Finds sprites in the interface's icon atlas, by name or by product. Product icons depend on the
 * player's current stage and go through the same lookup by name.
 */
#include "ui/Icons.h"

#include <algorithm>

#include "core/GameUtil.h"
#include "core/ResourcesLoader.h"
#include "save/UserData.h"

namespace qb {

const Sprite* LoadIcon(std::string_view name) {
  if (name.empty()) return nullptr;
  return ResourcesLoader::LoadAtlasSprite(ResourcesLoader::Atlas_UI_Icon, name);
}

const Sprite* LoadProductIcon(int productIndex) {
  // Stages below 1 use the icons of stage 1.
  const int stage = std::max(UserData::Instance()->currentStageIndex, 1);
  return LoadIcon(GameUtil::GetProductPath(productIndex, stage, true));
}

}  // namespace qb
