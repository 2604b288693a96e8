/*
 * Maps raw item numbers to goods kinds, and costume kinds to card ids by arithmetic alone.
 */
#include "core/GameConfig.h"

namespace qb {
namespace {

int FirstCardOf(CostumeType type) {
  switch (type) {
    case CostumeType::Body: return 45001;
    case CostumeType::Accessory: return 45002;
    default: return 45000;
  }
}

// Named grades are 3 apart, one slot for each first card, so their ids never collide: a Unique
// Body is 45001 + 7 = 45008.
int CardOffsetOf(GradeType grade) {
  switch (grade) {
    case GradeType::Normal: return 1;
    case GradeType::Rare: return 4;
    case GradeType::Unique: return 7;
    default: return 0;
  }
}

}  // namespace

GoodsType GameConfig::GetGoodsType(int itemIndex) {
  const auto type = static_cast<GoodsType>(itemIndex);
  // The cast accepts numbers that no enumerator has; an empty name exposes them.
  return EnumName(type).empty() ? GoodsType::None : type;
}

int GameConfig::GetCostumeCardItemIndex(GradeType gradeType, CostumeType costumeType) {
  return FirstCardOf(costumeType) + CardOffsetOf(gradeType);
}

}  // namespace qb
