/*
 * Runs a wheel whose places are filled from the roulette table and drawn by weight.
 * InitializePopup must fill the places before ShowPopup and ResetUI can offer a spin. A tap goes
 * straight to SpinRoulette for a free spin, or through a rewarded advertisement. SpinRoulette
 * settles the result first, and the animation then only leads the eye to it. ResetUI brings the
 * wheel and the button back to what the saved counts allow, and starts CountWait when the next
 * spin has to be waited for.
 */
#include "ui/popups/extras/PopupRoulette.h"

#include <fmt/core.h>

#include "core/GameUtil.h"
#include "core/ResourcesLoader.h"
#include "core/TimeHelper.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "save/UserData.h"
#include "services/AdService.h"
#include "tables/TableManager.h"
#include "ui/popups/shop/ItemSlot.h"
#include "ui/widgets/CommonButton.h"

namespace qb {
namespace {

constexpr int kDailyAdSpins = 3;
constexpr double kSecondsBetweenAdSpins = 605;
constexpr float kSpinSeconds = 5;
constexpr int kFreeSpinText = 1116;
constexpr int kMembersFreeSpinText = 1119;

UserOtherData& SpinRecord() { return UserData::Instance()->userOtherData; }

// May fall to zero or below, so callers test for more than zero.
int FreeSpinsLeft() {
  return SpinRecord().GetDailyFreeRouletteCount() - SpinRecord().UsedFreeRouletteCount();
}

int AdSpinsLeft() { return std::max(kDailyAdSpins - SpinRecord().UsedADRouletteCount(), 0); }

// Zero or negative once the wait is over: 600 seconds after the last spin it gives 5, and after
// 700 it gives -95.
double SecondsUntilAdSpin() {
  const DateTime lastSpin(SpinRecord().LastDailyRouletteTime());
  return kSecondsBetweenAdSpins - TimeHelper::GetCurrentDateTime().SecondsSince(lastSpin);
}

// An empty place and a negative ratio both weigh nothing, so the draw passes over them.
int WeightOf(const PopupRoulette::RouletteItem& item) {
  return item.RouletteData.Index != 0 ? std::max(item.RouletteData.GainRatio, 0) : 0;
}

}  // namespace

QB_COMPONENT(PopupRoulette);

void PopupRoulette::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  std::vector<Ref<ItemSlot>> slots;
  fields.Require("rouletteItemList", slots);
  // The order in the template fixes the index of each place, which the table's ItemOrder refers
  // to.
  for (const Ref<ItemSlot>& slot : slots) rouletteItemList.emplace_back().slot = slot;

  fields.Require("rouletteAxis", rouletteAxis);
  fields.Require("rouletteSpinButton", rouletteSpinButton);
  fields.Require("timerbubbleObj", timerbubbleObj);
  fields.Require("timerCountbubbleText", timerCountbubbleText);
  fields.Read("spinOnOffObjects", spinOnOffObjects);
  fields.Require("spinEndEffect", spinEndEffect);
  fields.Require("spinAnimator", spinAnimator);
  fields.Read("rouletteSpinEase", rouletteSpinEase);
  fields.Read("rouletteSpinAmount", rouletteSpinAmount);
  fields.Read("resultShowDelay", resultShowDelay);
  fields.Require("rewardSlot", rewardSlot);
  fields.Require("rewardDimButton", rewardDimButton);
  fields.Require("test_Panel", test_Panel);
  fields.Require("test_resultFixToggle", test_resultFixToggle);
  fields.Require("test_dropDown", test_dropDown);
  fields.Require("test_chargeButton", test_chargeButton);
}

void PopupRoulette::InitializePopup() {
  if (isBaseInit) return;
  PopupBase::InitializePopup();
  rouletteSpinButton->AddListener(this, &PopupRoulette::OnClickSpinButton);
  rouletteSpinButton->buttonIcon->sprite = ResourcesLoader::LoadADIcon();
  rewardDimButton->onClick.Set(this, &PopupRoulette::OnClickRewardDim);
  SetRouletteData();
  InitTestAids();
}

void PopupRoulette::SetRouletteData() {
  for (const auto& [index, row] : TableManager::Roulette().mapTable) {
    // A row that points outside the wheel is left out. Of two rows with the same order, the one
    // visited later wins.
    if (row.ItemOrder < 0 || row.ItemOrder >= std::ssize(rouletteItemList)) continue;
    RouletteItem& item = rouletteItemList[row.ItemOrder];
    item.RouletteData = row;
    // An unknown type becomes None, which SpinRoulette does not add to the player's items.
    item.ResultType = ParseEnum<RouletteResultType>(row.Type).value_or(RouletteResultType::None);
    item.slot->SetItemData(row.ItemIndex, row.ItemAmount);
  }
}

void PopupRoulette::InitTestAids() {
  std::vector<std::string> places;
  places.reserve(rouletteItemList.size());
  // The options are the indices themselves, so the dropdown's value can serve directly as a
  // result.
  for (size_t i = 0; i < rouletteItemList.size(); ++i) places.push_back(std::to_string(i));
  test_dropDown->SetOptions(std::move(places));
  test_chargeButton->onClick.Add(this, [this] {
    SpinRecord().ResetRouletteUseCount();
    ResetUI();
  });
}

void PopupRoulette::ShowPopup() {
  PopupBase::ShowPopup();
  // The day's record is refreshed before ResetUI reads the counts from it.
  SpinRecord().RefreshDailyRouletteStatus();
  test_Panel->SetActive(false);
  ResetUI();
}

void PopupRoulette::ResetUI() {
  ResetRouletteUI();
  ResetButtonUI();
}

void PopupRoulette::ResetRouletteUI() {
  // A turn still in progress would overwrite the rotation set below, so it is ended first.
  Tween::KillAll(*rouletteAxis);
  rouletteAxis->SetLocalRotation(0);
  spinEndEffect->SetActive(false);
  SetSpinning(false);
}

void PopupRoulette::ResetButtonUI() {
  // Any earlier countdown ends here, so that repeated resets do not leave several running side by
  // side.
  _waitCount.Stop();
  _isFreeRouletteEnabled = FreeSpinsLeft() > 0;

  const int adSpins = AdSpinsLeft();
  // The first advertisement spin of a day needs no wait, as all three are still left. With 2 left
  // and 100 seconds gone since the last spin, 505 seconds remain and the button is held back. With
  // none left there is nothing to count down to.
  const bool isWaiting =
      !_isFreeRouletteEnabled && adSpins > 0 && adSpins < kDailyAdSpins && SecondsUntilAdSpin() > 0;
  _isRouletteEnabled = _isFreeRouletteEnabled || (adSpins > 0 && !isWaiting);
  if (_isFreeRouletteEnabled) {
    SetDailyFreeButton();
  } else {
    SetADButton(adSpins);
  }
  timerbubbleObj->SetActive(isWaiting);
  if (isWaiting) _waitCount = StartRoutine(CountWait());
}

void PopupRoulette::SetDailyFreeButton() {
  rouletteSpinButton->buttonIcon->GetNode().SetActive(false);
  rouletteSpinButton->buttonText->SetText(
      SpinRecord().IsMembershipPurchased()
          ? fmt::format("{} {}/{}", GameUtil::GetDes(kMembersFreeSpinText), FreeSpinsLeft(),
                        SpinRecord().GetDailyFreeRouletteCount())
          : GameUtil::GetDes(kFreeSpinText));
  rouletteSpinButton->SetAvailable(true);
}

void PopupRoulette::SetADButton(int remainCount) {
  rouletteSpinButton->buttonIcon->GetNode().SetActive(true);
  rouletteSpinButton->buttonText->SetText(fmt::format("{}/{}", remainCount, kDailyAdSpins));
  // The button is unavailable both during the wait and when the day's spins are used up.
  rouletteSpinButton->SetAvailable(_isRouletteEnabled);
}

// Refreshes the bubble once a second until the wait is over or the date changes, then lets
// ResetButtonUI decide afresh what the button offers.
Routine PopupRoulette::CountWait() {
  const DateTime today = TimeHelper::GetCurrentDateTime().Date();
  while (SecondsUntilAdSpin() > 0) {
    // Past midnight the counts start again, so the rest of the wait no longer matters.
    if (TimeHelper::GetCurrentDateTime().Date() > today) {
      SpinRecord().ResetRouletteUseCount();
      break;
    }
    // The fraction is cut off and one added, so 4.3 seconds left reads as 5 and the bubble never
    // shows 0 while waiting.
    timerCountbubbleText->SetText(
        GameUtil::ConvertTimeToUnit(static_cast<int>(SecondsUntilAdSpin()) + 1, true, 2));
    co_await Seconds{1};
  }
  ResetButtonUI();
}

void PopupRoulette::OnClickSpinButton() {
  // Checked before the advertisement, so that nobody watches one for a wheel that cannot give a
  // result.
  if (TotalWeight() == 0) return;
  if (_isFreeRouletteEnabled) return SpinRoulette();
  // The callback is tied to this popup's life, since the advertisement may end after the popup is
  // gone.
  AdService::Instance()->ShowRewardedAd(ADRewardLogType::Null,
                                        WhileAlive(this, [this] { SpinRoulette(); }));
}

void PopupRoulette::SpinRoulette() {
  // Drawn before the spin is recorded, so a wheel without a result costs nothing.
  const int result = GetRouletteResult();
  if (result < 0) return;

  SpinRecord().OnUseDailyRoulette();
  // Returns the axis to 0, which the angle below is reckoned from, and shows the count after this
  // spin.
  ResetUI();
  // The prize is the player's before the wheel turns, so quitting loses nothing.
  const RouletteItem& prize = rouletteItemList[result];
  if (prize.ResultType == RouletteResultType::Item) {
    UserData::Instance()->AddItems(prize.RouletteData.ItemIndex, prize.RouletteData.ItemAmount);
  }

  // For place 2 of 8 and 3 turns the angle is 360 * (0.25 - 3) = -990, which stops where 90 would.
  // The place is below 1 and at least one turn is taken off, so the angle is always negative and
  // the wheel turns the same way for every result.
  const float place = static_cast<float>(result) / static_cast<float>(rouletteItemList.size());
  const float angle = 360 * (place - static_cast<float>(std::max(rouletteSpinAmount, 1)));
  spinAnimator->SetTrigger("Spin");
  Tween::Sequence(*rouletteAxis)
      .Append(Tween::Rotate(*rouletteAxis, angle, kSpinSeconds).SetEase(rouletteSpinEase))
      .AppendCallback(this, [this] { spinEndEffect->SetActive(true); })
      .AppendInterval(resultShowDelay)
      .OnComplete(this, [this, result] {
        // The prize is shown first, then ResetUI turns the wheel back and allows closing again.
        ShowRouletteResult(result);
        ResetUI();
      });
  // Must follow ResetUI, which has just cleared the spinning state.
  SetSpinning(true);
}

int PopupRoulette::TotalWeight() const {
  int total = 0;
  for (const RouletteItem& item : rouletteItemList) total += WeightOf(item);
  return total;
}

int PopupRoulette::GetRouletteResult() const {
  const int total = TotalWeight();
  if (total == 0) return -1;
  // The developers' choice ignores the weights, but is reached only when the wheel has some
  // weight.
  if (test_resultFixToggle->IsOn()) return test_dropDown->Value();

  int place = 0;
  // Walks the places, taking off each weight until the draw falls within one. With weights 10, 0
  // and 30, a draw of 25 leaves 15 after place 0, still 15 after place 1, and stops at place 2
  // because 15 is below 30. The draw has to stay below the total, or the walk would run off the
  // end.
  for (int draw = Random::Range(0, total); draw >= WeightOf(rouletteItemList[place]); ++place) {
    draw -= WeightOf(rouletteItemList[place]);
  }
  return place;
}

void PopupRoulette::SetSpinning(bool isSpinning) {
  // The popup cannot be closed during a turn, whose last step shows the prize.
  blockClose = isSpinning;
  for (const Ref<Node>& object : spinOnOffObjects) object->SetActive(!isSpinning);
}

void PopupRoulette::ShowRouletteResult(int resultIndex) {
  const RouletteItem& prize = rouletteItemList[resultIndex];
  const Table_Roulette_Data& row = prize.RouletteData;
  if (prize.ResultType == RouletteResultType::Buff) {
    // A buff is shown by how long it lasts, anything else by its amount.
    rewardSlot->SetBuffData(row.ItemIndex, GameUtil::ConvertTimeToUnit(row.buffTime, true, 2));
  } else {
    rewardSlot->SetItemData(row.ItemIndex, row.ItemAmount);
  }
  spinAnimator->SetTrigger("Reward_Open");
}

void PopupRoulette::OnClickRewardDim() { spinAnimator->SetTrigger("Reward_Close"); }

}  // namespace qb
