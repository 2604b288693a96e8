/*
 * Lists the facilities of the current stage with their upgrades, and shows how much of the
 * decoration is open. Opening fills the rows, scrolls to the top, starts the guide and sets the
 * gauge. An upgraded row calls OnUpgraded, which redraws the rows, logs the upgrade and, if a
 * decoration was opened, loads it and updates the gauge.
 */
#include "ui/popups/upgrades/PopupFacilityUpgrade.h"

#include "core/CameraManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "save/UserData.h"
#include "services/EventLog.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/upgrades/UpgradeFacilityElement.h"
#include "ui/widgets/ShowShare.h"

namespace qb {

QB_COMPONENT(PopupFacilityUpgrade);

void PopupManager::ShowFacilityUpgrade() {
  auto* popup = FixedPopup<PopupFacilityUpgrade>();
  AddPopup(popup, [=] { popup->ShowUpgradeFacility(); }, false, false);
}

void PopupFacilityUpgrade::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("hRElements", hRElements);
  // GuideFirstUpgrade takes the first row without a check of its own.
  if (hRElements.empty()) fields.Fail("needs a row for the tutorial");
  fields.Require("scrollView", scrollView);
  fields.Require("guageUI", guageUI);
  fields.Require("guageText", guageText);
}

void PopupFacilityUpgrade::ShowUpgradeFacility() {
  ShowPopup();
  SetFacilityUpgradeUI();
  scrollView->ScrollTo(0);
  GuideFirstUpgrade();
  UpdateGuageUI();
}

void PopupFacilityUpgrade::SetFacilityUpgradeUI() {
  UserData& user = *UserData::Instance();
  const Table_FacilityUpgrade& table = TableManager::FacilityUpgrade();
  const std::vector<int> groups = table.GetIndexGroup(user.currentStageIndex);
  // With 3 groups and 5 rows, 3 are filled and the last 2 are left for HideSpareRows. Groups
  // beyond the number of rows are not shown.
  for (size_t row = 0; row < std::min(groups.size(), hRElements.size()); ++row) {
    const int level = user.UserStageData().CurrentFacilityLevel(groups[row]);
    // The callback keeps the level from before the upgrade: going from 4 to 5 logs 4.
    hRElements[row]->SetUpgradeData(
        table.FindGroup(groups[row]), level,
        [this, level](int opendecoid) { OnUpgraded(level, opendecoid); });
  }
  HideSpareRows(hRElements, groups.size());
}

// Both numbers come by value, since the redraw gives the rows new callbacks while this one is
// still running.
void PopupFacilityUpgrade::OnUpgraded(int levelBefore, int opendecoid) {
  SetFacilityUpgradeUI();
  SendUpgradeSuccessLog(levelBefore, opendecoid);
  // Below 1 no decoration was opened. The log has been sent by then, so such upgrades are counted
  // too.
  if (opendecoid < 1) return;

  GameScene::Instance()->currentStage->LoadPurchaseDecoration(
      opendecoid, [] { CameraManager::Instance()->RunCameraEvent(); });
  UpdateGuageUI();
}

void PopupFacilityUpgrade::UpdateGuageUI() {
  const StageObject* stage = GameScene::Instance()->currentStage;
  // Without a stage the gauge stands at 0.
  ShowShare(*guageUI, *guageText, stage ? stage->GetDecorationOpened() : 0,
            TableManager::Config_Setting().DecoTotal);
}

void PopupFacilityUpgrade::SendUpgradeSuccessLog(int level, int matchnum) {
  EventLog::LogGameEvent("m_upgrade_machine",
                         {{"idx", std::to_string(matchnum)}, {"level", std::to_string(level)}});
}

void PopupFacilityUpgrade::GuideFirstUpgrade() {
  CommonButton& button = hRElements.front()->UpgradeMoneyButton();
  const auto buy = [&button](E_TutorialType) {
    // Goes through the button's own click, so a purchase in the tutorial takes the same path as a
    // tap.
    button.button->Click();
    TutorialManager::Instance()->ClearTutorial(E_TutorialType::Guide_FacilityUpgrade);
    TutorialManager::Instance()->ClearTutorial(E_TutorialType::Guide_FacilityUpgradeIcon);
  };
  // WhileAlive is given the button and not the popup, because `buy` holds a reference to the
  // button.
  TutorialManager::Instance()->ShowTutorialUI(E_TutorialType::Guide_FacilityUpgradeIcon,
                                              &button.GetNode(), true, 0, WhileAlive(&button, buy));
}

}  // namespace qb
