/*
 * Fills the panel of one stage with its waiting income, its income level and its facility
 * progress, and binds the three buttons. ShowOfflinePopup stores the stage and draws everything
 * through UpdateUI. Collect and LevelUp each start a rewarded advertisement, and their callbacks
 * change the save data and then call UpdateUI again, so the texts and buttons follow the new
 * state. The handlers work from _stageIndex and _offlineReward, which must match what is on
 * screen.
 */
#include "ui/popups/worldmap/PopupWorldMapOfflineReward.h"

#include "core/GameUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "save/UserData.h"
#include "services/AdService.h"
#include "stage/GameScene.h"
#include "ui/popups/rewards/OfflineIncome.h"
#include "ui/popups/worldmap/StageConcept.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/ShowShare.h"

namespace qb {
namespace {

constexpr int kLevelUpText = 6508;

// The absences that GameScene::GetOfflineReward answers for.
constexpr int kActualAbsence = 0;
constexpr int kShortestAbsence = 1;
constexpr int kLongestAbsence = 2;

// Empty when the save holds no level for the stage, which lets callers tell that apart from a
// stored level 1.
std::optional<int> StoredOfflineLevel(int stage) {
  const std::map<int, int>& levels = UserData::Instance()->OfflineRewardLevel();
  const auto level = levels.find(stage);
  return level == levels.end() ? std::nullopt : std::optional(level->second);
}

int MaxOfflineLevel(int stage) {
  return UserData::Instance()->GetOfflineRewardData(stage).MaxLevel;
}

// addlv counts levels above the present one: 0 gives the current rate and 1 the rate after an
// upgrade. The reward for the shortest absence serves as the amount per minute.
std::string OfflineRateText(int stage, int addlv) {
  return fmt::format("+{}/m", GameUtil::ConvertNumberToShort(
                                  GameScene::GetOfflineReward(stage, addlv, kShortestAbsence)));
}

}  // namespace

QB_COMPONENT(PopupWorldMapOfflineReward);

void PopupWorldMapOfflineReward::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("adsButton", adsButton);
  fields.Require("entranceButton", entranceButton);
  fields.Require("upgradeButton", upgradeButton);
  fields.Require("progressText", progressText);
  fields.Require("progressBar", progressBar);
  fields.Require("log", log);
  fields.Require("currentLvText", currentLvText);
  fields.Require("nextLvText", nextLvText);
  fields.Require("currentMoneyText", currentMoneyText);
  fields.Require("nextMoneyText", nextMoneyText);
  fields.Require("offlineMoneyText", offlineMoneyText);
  fields.Require("upgradeArrowObject", upgradeArrowObject);
  fields.Require("upgradeAfterObject", upgradeAfterObject);
}

void PopupWorldMapOfflineReward::ShowOfflinePopup(int stageidx, Callback updatecd,
                                                  Callback onCloseAction) {
  ShowPopup();
  adsButton->SetListener(this, &PopupWorldMapOfflineReward::Collect);
  // The last argument marks this as an advertisement button, so for a player with tickets a second
  // tap during the button's lock is dropped.
  upgradeButton->SetListener(this, &PopupWorldMapOfflineReward::LevelUp, true);
  entranceButton->SetListener(this, [this, updatecd = std::move(updatecd)] {
    entranceButton->RemoveAllListeners();  // the map takes a moment to close
    if (updatecd) updatecd();
    GameScene::Instance()->NextStage(_stageIndex);
  });

  // The handlers above read these members only when clicked, so setting them after the binding is
  // early enough. They must be set before a click can come in.
  _onCloseAction = std::move(onCloseAction);
  _stageIndex = stageidx;
  log->sprite = LoadStageLogo(stageidx);
  UpdateUI(stageidx);
}

// Reads everything afresh from the save and the tables, so it can be called after any change. A
// stage without a saved record shows zero facility points against its total.
void PopupWorldMapOfflineReward::UpdateUI(int stageidx) {
  ShowIncome(stageidx);
  ShowLevel(stageidx);
  const UserStageData* record = UserData::Instance()->UserStageData(stageidx);
  ShowShare(*progressBar, *progressText, record ? record->GetFacilityPoint(stageidx) : 0,
            TableManager::Stage().TotalFacilityPoint(stageidx));
}

void PopupWorldMapOfflineReward::ShowIncome(int stage) {
  // The first figure is what has gathered so far, and is kept for Collect. The second is the most
  // that an absence can bring, so the text reads as progress towards a cap.
  _offlineReward = GameScene::GetOfflineReward(stage, 0, kActualAbsence);
  const int cap = GameScene::GetOfflineReward(stage, 0, kLongestAbsence);
  offlineMoneyText->SetText(fmt::format("{}/{}", GameUtil::ConvertNumberToShort(_offlineReward),
                                        GameUtil::ConvertNumberToShort(cap)));
  adsButton->SetAvailable(_offlineReward > 0);
}

void PopupWorldMapOfflineReward::ShowLevel(int stage) {
  // A stage without a stored level is shown as level 1.
  const int level = StoredOfflineLevel(stage).value_or(1);
  currentLvText->SetText(fmt::format("Level.{}", level));
  // Widened before the addition, so that even the largest int can be raised by one without
  // overflow.
  nextLvText->SetText(fmt::format("Level.{}", std::int64_t{level} + 1));
  currentMoneyText->SetText(OfflineRateText(stage, 0));
  nextMoneyText->SetText(OfflineRateText(stage, 1));

  // With a maximum of 5, level 4 still shows the arrow and the next values, while level 5 hides
  // both and turns the caption to "Max".
  const bool canRise = level < MaxOfflineLevel(stage);
  upgradeButton->SetAvailable(canRise);
  upgradeButton->buttonText->SetText(canRise ? GameUtil::GetDes(kLevelUpText) : "Max");
  upgradeArrowObject->SetActive(canRise);
  upgradeAfterObject->SetActive(canRise);
  // The current values are dimmed while the next ones stand beside them, and take the enabled
  // colour once there is no next level.
  currentLvText->color = currentMoneyText->color = ColorManager::Instance()->GetColor(
      canRise ? ColorManager::TEXT_DISABLE : ColorManager::TEXT_ENABLE);
}

void PopupWorldMapOfflineReward::Collect() {
  // The income is copied at the click, so the payment is based on the amount the player saw even
  // if _offlineReward changes during the advertisement. It becomes a BigInt before the
  // multiplication, which keeps the product from overflowing an int.
  const auto pay = [this, income = _offlineReward] {
    PayOfflineIncome(BigInt(income) * kWatchedIncomeMultiple, adsButton->GetNode());
    UpdateUI(_stageIndex);
  };
  AdService::Instance()->ShowRewardedAd(ADRewardLogType::Offline2x, WhileAlive(this, pay));
}

void PopupWorldMapOfflineReward::LevelUp() {
  const std::optional<int> level = StoredOfflineLevel(_stageIndex);
  // Checked again at the click, so that no advertisement starts for a stage that has no stored
  // level or is already at its maximum.
  if (!level || *level >= MaxOfflineLevel(_stageIndex)) return;

  // The stage is fixed when the advertisement starts, so the upgrade goes to that one. The redraw
  // uses whichever stage the panel shows by then.
  const auto raise = [this, stage = _stageIndex] {
    UserData::Instance()->UpgradeOfflineLevel(stage);
    UpdateUI(_stageIndex);
  };
  AdService::Instance()->ShowRewardedAd(ADRewardLogType::Offline2x, WhileAlive(this, raise), {},
                                        false, *level);
}

void PopupWorldMapOfflineReward::OnClickClose() {
  // The base handles the close first, so the caller's action runs after it.
  PopupBase::OnClickClose();
  if (_onCloseAction) _onCloseAction();
}

}  // namespace qb
