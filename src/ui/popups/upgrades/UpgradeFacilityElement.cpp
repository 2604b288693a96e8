/*
 * Shows a facility's next upgrade step and carries out its purchase. SetUpgradeData keeps that
 * step in _step, the base row's money button takes the price, and OnPaid then raises the level,
 * applies the buff and tells the screen which decoration was earned.
 */
#include "ui/popups/upgrades/UpgradeFacilityElement.h"

#include <algorithm>

#include "core/GameUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager.h"

namespace qb {

QB_COMPONENT(UpgradeFacilityElement);

void UpgradeFacilityElement::ReadFields(Fields& fields) {
  UpgradeRow::ReadFields(fields);
  fields.Require("descText", descText);
  fields.Require("decoObject", decoObject);
}

void UpgradeFacilityElement::SetUpgradeData(const std::vector<Table_FacilityUpgrade_Data>& list,
                                            int currentlevel, UpdateCallback updatecb) {
  const int lastLevel = static_cast<int>(list.size());
  const bool isMax = currentlevel >= lastLevel;
  // The current level is also the index of the next step: with five steps, level 2 offers list[2].
  // Level 5 is clamped to list[4], so a finished line keeps its icon and texts. The list must hold
  // at least one step.
  _step = list[std::clamp(currentlevel, 0, lastLevel - 1)];
  _updateCallback = std::move(updatecb);
  const StageObject* stage = GameScene::Instance()->currentStage;
  // ShowLine below switches the row on, so one hidden here returns at the first layout after its
  // facility opens.
  if (!stage || !stage->CheckFacilityOpen(_step.FacilityIndex)) return GetNode().SetActive(false);

  ShowLine(_step.Icon, _step.Title, currentlevel, lastLevel);
  descText->SetText(GameUtil::GetDes(_step.Des));
  decoObject->SetActive(!isMax && _step.RewardDecoId >= 1);
  if (isMax) {
    ShowMax(*upgradeMoneyButton);
  } else {
    OfferForMoney(_step.FacilityUpgradePrice);
  }
}

void UpgradeFacilityElement::OnPaid() {
  UserData& user = *UserData::Instance();
  const int level = user.UserStageData().ChangeFacilityLevel(_step.IndexGroup);
  user.AddFacilityBuff(TableManager::FacilityUpgrade().FindGroup(_step.IndexGroup), level, false);
  Celebrate();
  // A copy, because the callback lays the row out again and so replaces itself.
  if (const UpdateCallback callback = _updateCallback) callback(_step.RewardDecoId);
  TutorialManager::Instance()->ClearTutorialUI();
}

}  // namespace qb
