/*
 * Takes the price of a facility, or of its next level, from the player's money in small steps.
 * TryPurchase and TryUpgrade read what is still owed from the stage's record, let PayStep take one
 * step off it and write the rest back, so a payment can be broken off and taken up again later.
 * Once nothing is owed they complete the deal, and moneycb hears of the step last. Both share one
 * cooldown and one sound flag.
 */
#include <algorithm>

#include "characters/Player.h"
#include "characters/PlayerAI.h"
#include "core/HapticManager.h"
#include "core/SoundManager.h"
#include "save/UserData.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

// A half goes to the even neighbour.
BigInt RoundedTenth(const BigInt& amount) {
  const BigInt tenth = amount / 10;
  const BigInt rest = amount % 10;
  // 25 gives 2 and 35 gives 4, while 26 gives 3. Amounts up to 5 give 0.
  return rest > 5 || (rest == 5 && tenth % 2 != 0) ? BigInt(tenth + 1) : tenth;
}

// Nothing is stored before the first payment.
BigInt Owed(const BigInt& stored, const BigInt& cost) { return stored < 0 ? cost : stored; }

}  // namespace

// Returns true only if money was taken. Of the refusals, only an empty purse is reported through
// moneycb; a running auto-play or cooldown is not.
bool Player::PayStep(const BigInt& cost, BigInt& remaining, const PaymentCallback& moneycb) {
  if (playerAI->IsRunning()) {
    PausePurchasing();
    return false;
  }
  if (_currentPurchaseCooldown > 0.01f) return false;

  UserData& user = *UserData::Instance();
  const BigInt money = user.GetGoods(GoodsType::Money);
  if (money <= 0) {
    PausePurchasing();
    moneycb(false);
    return false;
  }

  // More may be owed than the cost when the tables have changed since the first payment.
  const BigInt tenth = RoundedTenth(remaining > cost && remaining > 10 ? remaining : cost);
  // A cost of 1000 goes in ten steps of 100, but with 30 in the purse the step is 30. The floor of
  // 1 is for costs up to 5, whose rounded tenth is 0 and would never pay anything off.
  const BigInt step = std::max(std::min({tenth, remaining, money}), BigInt(1));
  user.AddGoods(GoodsType::Money, -step, true);
  remaining -= step;
  _currentPurchaseCooldown = _maxPurchaseCooldown;

  if (!std::exchange(_isPurchaseStarted, true)) {
    SoundManager::Instance()->PlayLoopSFX(SFXType::SFX_Purchase_Facility);
  }
  if (!HapticManager::Instance()->IsRepeating()) HapticManager::Instance()->Vibrate_Count();
  return true;
}

void Player::PausePurchasing() {
  // Refusals can repeat at every call; the flag lets only the first one stop the sound.
  if (std::exchange(_isPurchaseStarted, false)) OnStopPurchasing();
}

void Player::TryPurchase(FacilityBase& interactableObject, const PaymentCallback& moneycb) {
  UserStageData& record = UserData::Instance()->UserStageData();
  const Table_Stage_Data& row = interactableObject.stageData;
  BigInt remaining = Owed(record.GetFacilityRemainCost(row.Level), row.UnlockCost);
  if (!PayStep(row.UnlockCost, remaining, moneycb)) return;

  interactableObject.SetPurchaseBubble(remaining);
  record.SetFacilityRemainCost(row.Level, remaining);
  if (remaining <= 0) {
    GameScene::Instance()->currentStage->SetPurchasedObject(row.Level, true, false,
                                                            row.UnlockLevel);
    StageObject::CheckProgressLog();
    OnStopPurchasing();
  }
  moneycb(true);
}

// The level takes effect when the facility is next set up.
void Player::TryUpgrade(FacilityBase& interactableObject, const PaymentCallback& moneycb,
                        const UpgradeCallback& upradecb) {
  UserStageData& record = UserData::Instance()->UserStageData();
  const int id = interactableObject.FacilityTableIndex();
  const std::vector<Table_FacilityUpgrade_Data> rows =
      TableManager::FacilityUpgrade().FindGroup(id);
  const int level = record.CurrentFacilityLevel(id);
  // The level is also the index of the row to buy next: with 3 rows, levels 0 to 2 can be raised
  // and 3 is the end.
  if (level < 0 || level >= std::ssize(rows)) return;

  const BigInt& cost = rows[level].FacilityUpgradePrice;
  BigInt remaining = Owed(record.GetUpgradeRemainCost(id), cost);
  if (!PayStep(cost, remaining, moneycb)) return;

  interactableObject.SetPurchaseBubble(remaining, cost);
  record.SetUpgradeRemainCost(id, remaining);
  if (remaining <= 0) {
    OnStopPurchasing();
    const int newLevel = record.ChangeFacilityLevel(id);
    if (upradecb) upradecb(rows, newLevel);
    // Owed takes only a negative value as unpaid, so the 0 stored above would make the next level
    // look paid off. Its full price replaces that.
    if (newLevel < std::ssize(rows))
      record.SetUpgradeRemainCost(id, rows[newLevel].FacilityUpgradePrice);
  }
  moneycb(true);
}

void Player::PurchaseExit() {
  // A full wait is due after leaving, so stepping out and in again does not speed up paying.
  _currentPurchaseCooldown = _maxPurchaseCooldown;
  _isPurchaseStarted = false;
  OnStopPurchasing();
}

}  // namespace qb
