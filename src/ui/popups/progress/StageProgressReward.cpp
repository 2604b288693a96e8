/*
 * Takes one gift from its table row to its payout. SetRewardData stores the row and has to come
 * first, since SetRewardCondition looks up its Index among the collected rewards and SetCondition
 * compares its ConValue with the fill. Those two set isRewarded and canReward, which together
 * decide whether a tap pays or opens the bubble for a moment.
 */
#include "ui/popups/progress/StageProgressReward.h"

#include <algorithm>

#include "core/EffectManager.h"
#include "core/ResourcesLoader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"

namespace qb {
namespace {

constexpr float kPreviewSeconds = 1;

void ShowPrize(Image& icon, Text& amountText, int item, int amount) {
  icon.sprite = ResourcesLoader::LoadItemSprite(item);
  amountText.SetText(std::to_string(amount));
  // A single item shows no number, while 5 shows "5".
  amountText.GetNode().SetActive(amount > 1);
}

}  // namespace

QB_COMPONENT(StageProgressReward);

void StageProgressReward::ReadFields(Fields& fields) {
  fields.Require("button", button);
  fields.Require("buttonIcon", buttonIcon);
  fields.Require("selectImage", selectImage);
  fields.Require("onIcon", onIcon);
  fields.Require("offIcon", offIcon);
  fields.Read("rewardEffect", rewardEffect);
  // A marker without a bubble leaves the prize views unset, so SetRewardData must return before it
  // touches them.
  if (!fields.Read("rewardBubble", rewardBubble)) return;

  fields.Require("rewardIcon", rewardIcon);
  fields.Require("rewardText", rewardText);
  fields.Require("reward2", reward2);
  fields.Require("reward2Icon", reward2Icon);
  fields.Require("reward2Text", reward2Text);
}

// Undoes what ShowBubble may have set when the marker goes off: the bubble is hidden and the
// button enabled again.
void StageProgressReward::OnDisable() {
  buttonIcon->sprite = onIcon;
  SetBubbleShown(false);
}

void StageProgressReward::SetRewardData(const Table_StageReward_Data& data) {
  stageRewardTableData = data;
  button->onClick.Set(this, &StageProgressReward::OnClickButton);
  if (!rewardBubble) return;

  ShowPrize(*rewardIcon, *rewardText, data.RewardId1, data.RewardValue1);
  // A second id of 0 or less means that the row has just one prize.
  reward2->SetActive(data.RewardId2 > 0);
  if (data.RewardId2 > 0) ShowPrize(*reward2Icon, *reward2Text, data.RewardId2, data.RewardValue2);
}

void StageProgressReward::SetRewardCondition(Callback updatecb) {
  // The parameter is a copy, so SetReceivedFacilityReward can pass updateCallBack itself without
  // the move emptying it.
  updateCallBack = std::move(updatecb);
  const std::vector<int>& collected = UserData::Instance()->UserStageData().StageRewards();
  isRewarded = std::ranges::count(collected, stageRewardTableData.Index) > 0;
  // The effect is only ever put out here. Lighting it depends on the fill too, so that is left to
  // SetCondition.
  if (isRewarded) OnOffRewardEffect(false);
  selectImage->SetActive(isRewarded);
}

void StageProgressReward::SetCondition(float currentProgressValue) {
  // Dividing gives the very number that a fill of so many hundredths is; multiplying can fall
  // short.
  canReward = currentProgressValue >= static_cast<float>(stageRewardTableData.ConValue) / 100;
  // A collected gift keeps its lit icon even when the gauge is below it. With ConValue 50, an
  // uncollected one is lit at 0.5 and dark at 0.49.
  buttonIcon->sprite = canReward || isRewarded ? onIcon : offIcon;
  OnOffRewardEffect(IsCollectable());
}

void StageProgressReward::OnClickButton() {
  if (IsCollectable()) {
    SetReceivedFacilityReward();
  } else {
    StartRoutine(ShowBubble());
  }
  // Calls a copy, because the callback may lead to SetRewardCondition, which replaces
  // updateCallBack while it would still be running.
  if (const Callback callback = updateCallBack) callback();
}

Routine StageProgressReward::ShowBubble() {
  SetBubbleShown(true);
  co_await Seconds{kPreviewSeconds};
  SetBubbleShown(false);
}

void StageProgressReward::SetBubbleShown(bool isShown) {
  // The button is off while the bubble is up, so that a second tap can't start another timer
  // beside the first.
  button->SetEnabled(!isShown);
  if (rewardBubble) rewardBubble->SetActive(isShown);
}

void StageProgressReward::SetReceivedFacilityReward() {
  const Table_StageReward_Data& row = stageRewardTableData;
  UserData& user = *UserData::Instance();
  // The record is written first, because SetRewardCondition reads it back to set isRewarded. From
  // then on IsCollectable is false, so a callback that tries to collect again can't be paid twice.
  user.UserStageData().AddStageReward(row.Index);
  SetRewardCondition(updateCallBack);
  user.AddItems(row.RewardId1, row.RewardValue1);
  EffectManager::Instance()->EarnGoodsEffect(row.RewardId1, row.RewardValue1, GetNode());
  // The second prize is credited without an effect of its own.
  if (row.RewardId2 > 0) user.AddItems(row.RewardId2, row.RewardValue2);
  if (const Callback callback = rewardCallBack) callback();
}

void StageProgressReward::OnOffRewardEffect(bool isOn) {
  if (rewardEffect) rewardEffect->SetActive(isOn);
}

}  // namespace qb
