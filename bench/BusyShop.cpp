/*
 * Skips a new game ahead to the last stage instead of playing there, and can then hold it at a
 * moment when no popup is open.
 */
#include "bench/BusyShop.h"

#include <algorithm>

namespace qb {
namespace {

// Counts the hiring rows for this stage, so the staff follows the upgrade table.
int MostStockers() {
  return static_cast<int>(std::ranges::count_if(
      TableManager::Upgrade().GetBuffList(BuffId(E_BuffGroup::NpcHireStaff).index),
      [](const Table_Upgrade_Data& row) { return row.Stage == BusyShop::kStage; }));
}

}  // namespace

BusyShop::BusyShop(int slotsLeft) {
  FinishLoading(game);
  const auto slots = static_cast<int>(TableManager::Stage().GetStageData(kStage).size());
  SkipTo(game, {.stage = kStage,
                .level = slots - slotsLeft,
                .money = TableManager::Config_Setting().MoneyMaxLimit / 2,
                .stockers = MostStockers(),
                .hasPostsStaffed = true});
}

void BusyShop::PlayUntilUncovered() {
  // The habit stays off after the return, so later play buys no upgrades either unless a caller
  // turns it on again.
  bot.habits.buysUpgrades = false;
  if (!bot.PlayUntil([](const GameState& state) { return state.popups.empty(); }, 60)) {
    throw DriveError("a popup stays open: " + bot.Describe());
  }
}

}  // namespace qb
