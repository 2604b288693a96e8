/*
 * Spreads a stage's gifts along a gauge and keeps them in step with its fill. InitProgressRewards
 * pairs the stage's table rows with the markers and notes the used ones in _markersInUse, the list
 * that the fill, condition and collecting functions walk, so until it has run they find no gifts.
 * SetGuageFill then decides which gifts are reached, while SetRewardConditions refreshes which are
 * collected.
 */
#include "ui/popups/progress/StageProgressBar.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "save/UserData.h"
#include "tables/TableManager.h"
#include "ui/popups/progress/StageProgressReward.h"

namespace qb {

QB_COMPONENT(StageProgressBar);

void StageProgressBar::ReadFields(Fields& fields) {
  fields.Require("progressGuage", progressGuage);
  fields.Require("stageProgressRewards", stageProgressRewards);
  fields.Read("barTransform", barTransform);
  fields.Read("barContent", barContent);
}

void StageProgressBar::InitProgressRewards(const Callback& rewardCallback) {
  // A stage without rewards gives an empty list, which hides all the markers.
  const std::vector<Table_StageReward_Data> rows =
      TableManager::StageReward()
          .GetStageProgressRewards(UserData::Instance()->currentStageIndex)
          .value_or(std::vector<Table_StageReward_Data>());
  // Rows beyond the last marker are logged and get no place on the bar.
  if (rows.size() > stageProgressRewards.size()) {
    Log::Missing("progress marker", std::to_string(rows.size()));
  }

  const float width = progressGuage->GetNode().Size().x;
  _markersInUse.clear();
  for (size_t i = 0; i < stageProgressRewards.size(); ++i) {
    StageProgressReward& marker = *stageProgressRewards[i];
    Node& node = marker.GetNode();
    node.SetActive(i < rows.size());
    if (i >= rows.size()) continue;

    // ConValue is a percentage of the gauge's width: on a gauge 400 wide, 25 puts the marker at x
    // = 100. The height stays as the scene has it.
    node.SetLocalPosition(
        Vec2(width * static_cast<float>(rows[i].ConValue) / 100, node.LocalPosition().y));
    marker.SetRewardData(rows[i]);
    // Needs the row from the line above, whose Index it looks up in the save. The tap callback
    // stays empty until SetRewardConditions gives one.
    marker.SetRewardCondition({});
    marker.rewardCallBack = rewardCallback;
    _markersInUse.emplace_back(&marker);
  }
}

Routine StageProgressBar::WaitInitProgress(Callback initCallback, Callback rewardCallback) {
  co_await NextFrame{};
  InitProgressRewards(rewardCallback);
  if (initCallback) initCallback();
}

void StageProgressBar::SetGuageFill(float fillAmount, const std::function<void(bool)>& completecb) {
  progressGuage->fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
  for (StageProgressReward* marker : _markersInUse) marker->SetCondition(progressGuage->fillAmount);
  // The flag isn't cleared here, so later full fills report true as well until
  // SetOnceComplete(false).
  if (fillAmount < 1) onceComplete = true;
  if (fillAmount == 1 && completecb) completecb(onceComplete);
}

bool StageProgressBar::IsStageComplete() const { return progressGuage->fillAmount >= 1; }

void StageProgressBar::SetRewardConditions(const Callback& updatecb) {
  for (StageProgressReward* marker : _markersInUse) marker->SetRewardCondition(updatecb);
}

void StageProgressBar::SetRewardItems() {
  // Walks a copy, because collecting runs callbacks, and one that calls InitProgressRewards would
  // clear the list in the middle of the loop.
  for (StageProgressReward* marker : std::vector(_markersInUse)) {
    if (marker->IsCollectable()) marker->OnClickButton();
  }
}

bool StageProgressBar::GetRewardAble() const {
  return std::ranges::any_of(_markersInUse, &StageProgressReward::IsCollectable);
}

Node* StageProgressBar::GetCanRewardItem() const {
  const auto reached = std::ranges::find_if(_markersInUse, &StageProgressReward::CanReward);
  return reached == _markersInUse.end() ? nullptr : &(*reached)->GetNode();
}

}  // namespace qb
