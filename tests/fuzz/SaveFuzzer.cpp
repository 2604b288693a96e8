// Whatever a stored key or a cloud copy holds, the game loads, plays on, and writes only what it
// can read again. An input is an edit to a sound saved game: the first byte picks a key or the
// whole state, the next two a place in its text, the fourth how much is cut out there (255 for the
// whole text), and the rest is put in.

#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "tests/save/SampleSave.h"
#include "tests/save/TestSave.h"

namespace qb {
namespace {

constexpr std::size_t kHeaderSize = 4;

void Require(bool isTrue) {
  if (!isTrue) std::abort();
}

std::string Edited(std::string text, const std::uint8_t* data, std::size_t size) {
  std::string inserted(data + kHeaderSize, data + size);
  if (data[3] == 255) return inserted;
  return text.replace((data[1] * 256u + data[2]) % text.size(), data[3], inserted);
}

// Does arithmetic on as many of the loaded values as it can.
void Play(UserData& user) {
  user.AddGoods(GoodsType::Money, 1, true);
  user.RemoveItme(44001, -1);
  user.UpdateRewardAdsCount();
  user.AddLogCount(LogCountType::RewardAD);
  user.SetOnceOnlyLog("m_click_auto");
  user.SetAllBuff();
  user.AddBuffChangeCallback(12, &user, [](int) {});
  user.AddUpgradeLevel(12, 2);
  user.UpgradeOfflineLevel(1);
  user.IsNextStageEnabled();
  user.UserStageData().CountCustomer();
  user.UserStageData().ChangeFacilityLevel(31);
  user.UserStageData().SetStackMoneyRemainCost(33, 1, 1);
  user.userTimeData.GetPurchaseWaitTime({.Index = 40});
  user.userTimeData.CheckWeaklyItemTime();
  user.userShopData.LoadTimingPackageRemainTime();
  user.userOtherData.OnUseDailyRoulette();
  user.userOtherData.RefreshDailyStoreStack();
  user.userOtherData.GetADCostumeRemainTime();
  user.userOtherData.GetADGemRemainTime();
  user.userOtherData.RefreshADCostumeBank();
  user.userCostumeData.AddCostume(1, 1, true);
}

void Fuzz(const std::uint8_t* data, std::size_t size) {
  TestSave save;
  TableManager::Stage_Base().Add({.Index = 2});
  KeyValueStore::Values keys = SampleKeys();
  const std::size_t target = data[0] % (2 * keys.size());

  if (target < keys.size()) {
    std::string& text = std::next(keys.begin(), static_cast<int>(target))->second;
    text = Edited(text, data, size);
    save.RestartFrom(keys);
  } else {
    const std::string before = save.user->GetAllUserData();
    if (!save.user->RestoreAllUserData(Edited(kSampleWholeState, data, size))) {
      Require(save.user->GetAllUserData() == before);
    }
  }

  Play(*save.user);
  const std::string state = save.user->GetAllUserData();
  if (save.user->currentStageIndex == 2) Require(save.user->RestoreAllUserData(state));

  save.user->SaveAllUserData();
  save.store.Commit();
  const std::size_t damaged = save.store.Damaged().size();
  save.Restart();
  save.user->GetAllUserData();
  save.store.Commit();
  Require(save.store.Damaged().size() == damaged);
}

}  // namespace
}  // namespace qb

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size >= qb::kHeaderSize) qb::Fuzz(data, size);
  return 0;
}
