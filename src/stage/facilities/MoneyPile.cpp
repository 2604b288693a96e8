/*
 * Moves money from a sale to the purse in stages: Queue splits and records it, MoneyPush lays it
 * out as objects or adds it to _overflow, SendBill launches one bill, and the end of its flight
 * credits it. _total covers all these stages and changes together with the stage record, so the
 * two must be updated through Record. InitCounterStack has to run before CheckRemainStackMoney,
 * because initialising the stacker empties it. _isPopingStarted is shared by the flights and the
 * sound routine, and marks a run of pickups.
 */
#include "stage/facilities/MoneyPile.h"

#include <algorithm>
#include <limits>

#include "characters/Player.h"
#include "core/GameConfig.h"
#include "core/HapticManager.h"
#include "core/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "save/UserData.h"
#include "stage/GameScene.h"
#include "stage/facilities/FacilityBase.h"
#include "stage/products/Product.h"
#include "stage/products/ProductStacker.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

constexpr int kMostBills = 1000;

}  // namespace

// Shares the price out so that no two bills differ by more than 1. For a price of 10 and a rate of
// 3 there are three bills: 10 / 3 gives 3 each, and the remainder of 1 makes them 4, 3, 3. A price
// below the rate is divided by 1 instead, so 2 at a rate of 3 becomes two bills of 1. A price of 0
// still gives one bill, worth 0, because the count is clamped to at least 1.
std::vector<BigInt> MoneyPile::SplitIntoBills(const BigInt& price, int rate) {
  if (rate <= 0) rate = 2;
  const int count = std::clamp(SaturateToInt(price / (price < rate ? 1 : rate)), 1, kMostBills);
  std::vector<BigInt> bills(count, price / count);
  const int remainder = SaturateToInt(price % count);
  for (int i = 0; i < remainder; ++i) ++bills[i];
  return bills;
}

void MoneyPile::ReadFields(Fields& fields) {
  fields.Read("moneyStacker", moneyStacker);
  fields.Read("moneyHeight", moneyHeight);
  if (!fields.Read("moneyTransform", moneyTransform) && moneyStacker) {
    moneyTransform = &moneyStacker->GetNode();
  }
}

ProductStacker* MoneyPile::Stacker() const { return moneyStacker; }

bool MoneyPile::HasBills() const { return moneyStacker && moneyStacker->CurrentProductCount() > 0; }

// Tests the place that the next bill would take, counting bills that have not landed yet. It needs
// a stacker, so callers check for one first.
bool MoneyPile::IsStackFull() const {
  const int next = moneyStacker->TempProductCount();
  return moneyStacker->GetIsOverMaxStack(next) || next >= kMostBills;
}

void MoneyPile::InitCounterStack() {
  if (!moneyStacker) return;
  moneyStacker->Init(GameConfig::MoneyIndex, nullptr, true);
  // Set after Init, whose first call picks a height by product kind and would overwrite this one.
  moneyStacker->productHeight = moneyHeight;
}

void MoneyPile::CheckRemainStackMoney() {
  if (!moneyStacker) return;
  moneyStacker->maxProductCount = TableManager::Config_Setting().MoneyMaxStack;

  const auto stored =
      UserData::Instance()->UserStageData().GetRemainStackMoney(_facility.MatchNum());
  // Half of the range leaves room for the bills that are still to come.
  constexpr int kMostStored = std::numeric_limits<int>::max() / 2;
  MoneyInit(std::clamp(SaturateToInt(stored.count), 0, kMostStored), stored.price);
}

// Restored bills are in the record already, so _total is assigned here and Record is not called.
// With five bills of 20 and room for three, _total is 100 in 5 bills and _overflow ends as 40 in
// 2.
void MoneyPile::MoneyInit(int count, const BigInt& price) {
  _total = {price * count, count};
  for (; count > 0 && !IsStackFull(); --count) {
    moneyStacker->Push(&Product::SpawnBill(price, *moneyTransform), false, false);
  }
  _overflow = {price * count, count};
}

void MoneyPile::Queue(const BigInt& price) {
  // Once the stage is going, the current record is another stage's.
  if (!moneyStacker || !_facility.IsActiveAndEnabled()) return;

  const std::vector<BigInt> bills =
      SplitIntoBills(price, TableManager::Config_Setting().MoneyStackRate);
  _processingMoney.insert(_processingMoney.end(), bills.begin(), bills.end());
  Record(price, static_cast<int>(bills.size()));
}

// The record has one price for all of a pile's bills, so it is given their mean.
void MoneyPile::Record(const BigInt& valueChange, int countChange) {
  // The mean is worked out afresh from the exact sum in _total, so its rounding does not build up
  // from one change to the next. The count is passed on as a change, the mean as the new value.
  _total.value += valueChange;
  _total.count += countChange;
  const BigInt mean = _total.count > 0 ? BigInt(_total.value / _total.count) : BigInt(0);
  UserData::Instance()->UserStageData().SetStackMoneyRemainCost(_facility.MatchNum(), mean,
                                                                countChange);
}

void MoneyPile::StartLaying(float moneyspeed) { _facility.StartRoutine(MoneyPush(moneyspeed)); }

// Bills queued while this runs are laid by the same loop; once the queue is empty the routine ends
// and StartLaying is needed again. Each bill leaves the queue before the wait, so routines that
// overlap cannot lay the same one twice.
Routine MoneyPile::MoneyPush(float moneyspeed) {
  while (!_processingMoney.empty()) {
    if (IsStackFull()) {
      _overflow.value += _processingMoney.front();
      ++_overflow.count;
    } else {
      Product& bill = Product::SpawnBill(_processingMoney.front(), *moneyTransform);
      moneyStacker->Push(&bill, true, false);
      // Push sets the scale to 1, so the growth from 0 has to be set up after it.
      bill.GetNode().SetLocalScale(0);
      Tween::Scale(bill.GetNode(), 1, ProductStacker::GetScaleDuration());
    }
    _processingMoney.pop_front();
    co_await Seconds{moneyspeed};
  }
}

void MoneyPile::AttachSpot(ColliderTrigger* moneyTrigger, PickupRule rule) {
  if (!moneyStacker) return;
  _rule = std::move(rule);

  const auto onEnter = [this] {
    if (_rule.restartsRampOnEachVisit) moneysDivThreshold = 0;
  };
  const auto onStand = [this] {
    if (_spot.elapsed < TableManager::Config_Setting().GetStartMoneyTime) return;
    // Starting the time again makes this one batch per GetStartMoneyTime, not one per call.
    _spot.elapsed = 0;
    PickUpBatch();
  };
  _spot.Attach(moneyTrigger, {onEnter, onStand, [this] { OnMoneyTriggerExit(); }});
}

void MoneyPile::PickUpBatch() {
  if (_rule.beforeBatch) _rule.beforeBatch();
  // The threshold grows by a step with each batch up to its ceiling, and the loop below rounds it
  // up. With a step of 0.5, the first three batches may send 1, 1 and 2 bills.
  moneysDivThreshold = std::min(moneysDivThreshold + GameConfig::AddStackCount,
                                static_cast<float>(GameConfig::AddMaxStackCount));
  if (!HasBills()) {
    TryStopGetMoneyEffect();
    if (_rule.onEmpty) _rule.onEmpty();
    return;
  }
  for (int i = 0; static_cast<float>(i) < moneysDivThreshold && SendBill(); ++i) {
    if (_rule.onBill) _rule.onBill();
  }
}

// Uses up the overflow before the stack, so the drawn pile stays as it is while any overflow is
// left. Each bill made here is worth the mean of what remains, which loses nothing: 10 in 3 bills
// goes out as 3, 3 and 4.
Product* MoneyPile::TakeTopBill() {
  if (!moneyStacker) return nullptr;
  if (_overflow.count == 0) return moneyStacker->Pop(GameConfig::MoneyIndex, true);

  const int top = moneyStacker->TempProductCount();
  Product& bill = Product::SpawnBill(_overflow.value / _overflow.count,
                                     moneyStacker->GetStackParentTransform(top));
  bill.GetNode().SetLocalPosition(moneyStacker->GetStackLocalPosition(top));
  _overflow.value -= bill.price;
  --_overflow.count;
  return &bill;
}

bool MoneyPile::SendBill() {
  Product* bill = TakeTopBill();
  if (!bill) return false;

  Fly(*bill);
  // Set after Fly, which reads the flag to tell whether its bill is the first of a run. Set
  // earlier, no bill would count as first.
  _isPopingStarted = true;
  if (!_moneySoundRoutine.IsRunning())
    _moneySoundRoutine = _facility.StartRoutine(IMoneyGetSFXRoutine());
  if (!HapticManager::Instance()->IsRepeating()) HapticManager::Instance()->Vibrate_Count();
  return true;
}

void MoneyPile::Fly(Product& bill) {
  Node& node = bill.GetNode();
  Tween::CompleteAll(node);
  node.SetParent(GameScene::Instance()->player->GetNode());
  _flying.emplace_back(&bill);

  const Vec3 start = node.LocalPosition();
  // The path is in the player's space, so it ends at the player even if they walk on. From (2,
  // 0.5, 0) with a draw of 1.5, the crest is (1, 2, 0).
  const Vec3 crest(start.x / 2, start.y + Random::Range(1.0f, 2.5f), start.z / 2);
  const float seconds = Random::Range(0.15f, 0.25f);
  if (SpriteRenderer* graphic = bill.Graphic())
    Tween::To(*graphic, graphic->color.a, 0.2f, seconds);
  Tween::LocalPath(node, {crest, Vec3(0)}, seconds)
      .SetEase(Ease::InOutSine)
      .OnComplete(this, [this, &bill, isFirst = !_isPopingStarted] {
        // The bill leaves _flying and its price is read before Kill hands it back to the pool,
        // where it may be reused.
        std::erase(_flying, &bill);
        ApplyGoodsPop({bill.price, 1}, isFirst);
        bill.Kill();
      });
}

Routine MoneyPile::MoneyPop() {
  while (SendBill()) co_await NextFrame{};
}

void MoneyPile::PopMaxMoneyFirst() {
  // The overflow is emptied as it is handed over, so these bills cannot be sent again by
  // TakeTopBill.
  if (_overflow.count > 0) ApplyGoodsPop(std::exchange(_overflow, {}), false);
}

// Only the first bill of a run tells the player that the purse is full.
void MoneyPile::ApplyGoodsPop(const Wad& wad, bool isFirst) {
  UserData::Instance()->AddGoods(GoodsType::Money, wad.value, isFirst);
  UserData::Instance()->UserStageData().SaveInCome(wad.value);
  Record(-wad.value, -wad.count);
}

// Plays for at least 0.2 s, then until the flag is cleared. A bill sent in the meantime sets the
// flag again and prolongs the same sound.
Routine MoneyPile::IMoneyGetSFXRoutine() {
  SoundManager::Instance()->PlayLoopSFX(SFXType::SFX_Get_Money);
  co_await Seconds{0.2f};
  co_await Until{[this] { return !_isPopingStarted; }};
  StopGetMoneyEffect();
}

// A sound that has only just begun is left to end itself.
void MoneyPile::TryStopGetMoneyEffect() {
  if (_isPopingStarted && !_moneySoundRoutine.IsRunning()) StopGetMoneyEffect();
  _isPopingStarted = false;
}

void MoneyPile::StopGetMoneyEffect() {
  _isPopingStarted = false;
  SoundManager::Instance()->StopSFX(SFXType::SFX_Get_Money);
  HapticManager::Instance()->CancelVibrate();
}

void MoneyPile::OnMoneyTriggerExit() {
  // Stopped first, because SendBill starts no new sound while this routine is still running.
  _moneySoundRoutine.Stop();
  StopGetMoneyEffect();
}

void MoneyPile::Abandon() {
  if (_total.count > 0 || _isPopingStarted) OnMoneyTriggerExit();
  for (Product* bill : std::exchange(_flying, {})) {
    // Product::Kill completes the tweens on its node, which would run the end of the flight and
    // credit the bill. They are removed first to prevent that.
    Tween::KillAll(bill->GetNode());
    bill->Kill();
  }
}

}  // namespace qb
