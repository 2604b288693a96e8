/*
 * Decides whether the player has enough money for the upgrade that a tutorial step asks for. The
 * step's type selects a row of the upgrade tables, the player's saved level in that row selects
 * the next price, and the purse is compared with it. Steps without a purchase cost 0 and so come
 * out as affordable with an empty purse.
 */
#include "tutorial/TutorialPrices.h"

#include "save/UserData.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

// These two answer 0 for a row that has nothing left to sell.
BigInt NextUpgradePrice(E_BuffTarget tab, int rowNumber) {
  const UserData& user = *UserData::Instance();
  for (const auto& [buff, levels] : TableManager::Upgrade().Finds(user.currentStageIndex, tab)) {
    // Rows count from 0 in the order that Finds yields them. For rowNumber 1 the first pass skips
    // a row and leaves 0, and the second pass takes its row.
    if (rowNumber-- > 0) continue;
    const int level = user.GetUserUpgradeLevel(buff, user.currentStageIndex);
    // The level already reached is the index of the next purchase: at level 2 of 5 the price is in
    // levels[2], and at level 5 there is none left.
    return level < std::ssize(levels) ? levels[level].BuyPrice : 0;
  }
  // Reached when the tab has fewer rows than asked for.
  return 0;
}

BigInt FirstFacilityUpgradePrice() {
  UserData& user = *UserData::Instance();
  const std::vector<int> lines =
      TableManager::FacilityUpgrade().GetIndexGroup(user.currentStageIndex);
  // Guards front(), which must not be called on an empty vector.
  if (lines.empty()) return 0;

  const auto levels = TableManager::FacilityUpgrade().FindGroup(lines.front());
  const int level = user.UserStageData().CurrentFacilityLevel(lines.front());
  return level < std::ssize(levels) ? levels[level].FacilityUpgradePrice : 0;
}

BigInt PriceOfStep(E_TutorialType type) {
  using enum E_TutorialType;
  switch (type) {
    case Guide_FacilityUpgradeIcon: return FirstFacilityUpgradePrice();
    // The icon step is priced like the purchase it leads to, so the player is not sent to the
    // screen before the money is there.
    case Guide_UpgradeIcon:
    case Guide_UpgradePlayer: return NextUpgradePrice(E_BuffTarget::Player, kGuidedPlayerRow);
    case Guide_HireStaff: return NextUpgradePrice(E_BuffTarget::Staff, kGuidedStaffRow);
    default: return 0;
  }
}

}  // namespace

bool CanAffordTutorialStep(E_TutorialType type) {
  return UserData::Instance()->GetGoods(GoodsType::Money) >= PriceOfStep(type);
}

}  // namespace qb
