/*
 * Credits the income to the saved money before restarting the access time, then plays an effect
 * whose count is fixed, whatever the amount.
 */
#include "ui/popups/rewards/OfflineIncome.h"

#include "core/EffectManager.h"
#include "save/UserData.h"

namespace qb {

void PayOfflineIncome(const BigInt& amount, const Node& button) {
  constexpr int kFlyingBills = 10;
  UserData& user = *UserData::Instance();
  user.AddGoods(GoodsType::Money, amount, true);
  user.userTimeData.SetRecentAccessTime();
  EffectManager::Instance()->EarnGoodsEffect(GoodsType::Money, kFlyingBills, button);
}

}  // namespace qb
