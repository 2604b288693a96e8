/*
 * Runs the sheet that sells the player's and the staff's buffs. ShowUpgrade opens it and hands
 * over to ShowTab, which marks the tab, has SetUpgradeUI deal the current stage's buffs out to the
 * rows, and then starts a tutorial guide if one is due. Each row reports its payments through a
 * callback that lays the open tab out again.
 */
#include "ui/popups/upgrades/PopupUpgrade.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "save/UserData.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPrices.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/upgrades/UpgradeHRElement.h"

namespace qb {
namespace {

constexpr float kTabGuideOffset = 0.6f;

// Lights the row's two buttons. A press on either pays with money, and then `then` runs.
void GuidePurchase(E_TutorialType step, UpgradeHRElement& row, std::function<void()> then) {
  // The press goes through the money button's own Click, so a guided purchase takes the same path
  // as an ordinary one. The row is held by reference, which is why the handler is wrapped in
  // WhileAlive with that row.
  const auto buy = [&row, then = std::move(then)](E_TutorialType) {
    row.UpgradeMoneyButton().button->Click();
    then();
  };
  TutorialManager::Instance()->ShowTutorialUI(step, &row.UpgradeAdButton().GetNode(),
                                              &row.UpgradeMoneyButton().GetNode(), true,
                                              WhileAlive(&row, buy));
}

}  // namespace

QB_COMPONENT(PopupUpgrade);

PopupUpgrade* PopupManager::ShowUpgradePopup(E_BuffTarget target) {
  auto* popup = FixedPopup<PopupUpgrade>();
  AddPopup(popup, [=] { popup->ShowUpgrade(target); }, false, true);
  return popup;
}

void PopupUpgrade::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("hRElements", hRElements);
  // The guides index the rows directly, so a layout too short for kGuidedStaffRow is refused here,
  // not when the tutorial reaches that row.
  if (std::ssize(hRElements) <= kGuidedStaffRow) fields.Fail("needs three rows for the tutorial");
  fields.Require("tabPlayer", _tabPlayer);
  fields.Require("tabStaff", _tabStaff);
  fields.Require("tabSelectList", _tabSelectList);
}

void PopupUpgrade::ShowUpgrade(E_BuffTarget type) {
  ShowPopup();
  _tabPlayer->SetListener(this, [this] { ShowTab(E_BuffTarget::Player); });
  _tabStaff->SetListener(this, [this] { ShowTab(E_BuffTarget::Staff); });
  ShowTab(type);
}

void PopupUpgrade::ShowTab(E_BuffTarget type) {
  for (size_t i = 0; i < _tabSelectList.size(); ++i) {
    // On the staff's tab position 1 gives true == true and lights up, while position 0 gives false
    // == true and goes dark; on the player's tab it is the reverse.
    _tabSelectList[i]->SetActive((i % 2 == 1) == (type == E_BuffTarget::Staff));
  }
  utype = type;
  SetUpgradeUI(type);

  const UserTutorialData& tutorial = UserData::Instance()->userTutorialData;
  if (!tutorial.IsTutorialCleared(E_TutorialType::Guide_UpgradePlayer)) {
    // The hiring guide waits until the first upgrade is cleared. It also asks for the player's
    // tab, because it opens the staff's tab through ShowTab itself and would otherwise start over
    // from there.
    GuideFirstUpgrade();
  } else if (!tutorial.IsTutorialCleared(E_TutorialType::Guide_HireStaff) &&
             type == E_BuffTarget::Player) {
    GuideFirstHire();
  }
}

void PopupUpgrade::SetUpgradeUI(E_BuffTarget type) {
  // Runs after a failed report too, since an advertisement that does not yet complete the level
  // still changes the row's counter. Only a gained level clears a tutorial step.
  const auto onPayment = [this, type](bool success, const Table_Upgrade_Data&) {
    SetUpgradeUI(utype);
    if (!success) return;
    TutorialManager::Instance()->ClearTutorial(type == E_BuffTarget::Staff
                                                   ? E_TutorialType::Guide_HRHireStaff
                                                   : E_TutorialType::Guide_UpgradePlayer);
  };

  size_t row = 0;
  for (const auto& [buff, levels] :
       TableManager::Upgrade().Finds(UserData::Instance()->currentStageIndex, type)) {
    // The count goes on past the last row, so that HideSpareRows learns the real number. Two buffs
    // on four rows hide the last two; five buffs on four rows leave the fifth out and get logged.
    if (row < hRElements.size()) hRElements[row]->SetUpgradeData(levels, onPayment);
    ++row;
  }
  HideSpareRows(hRElements, row);
}

void PopupUpgrade::GuideFirstUpgrade() {
  TutorialManager::Instance()->KillToastMessage();
  GuidePurchase(E_TutorialType::Guide_UpgradePlayer, *hRElements[kGuidedPlayerRow], [this] {
    TutorialManager::Instance()->ClearTutorial(E_TutorialType::Guide_UpgradeIcon);
    TutorialManager::Instance()->ClearTutorial(E_TutorialType::Guide_UpgradePlayer);
    // With the step cleared, this second pass through ShowTab can move straight on to the hiring
    // guide.
    ShowTab(E_BuffTarget::Player);
  });
}

void PopupUpgrade::GuideFirstHire() {
  const auto onStaffTab = [this](E_TutorialType) {
    ShowTab(E_BuffTarget::Staff);
    GuidePurchase(E_TutorialType::Guide_HireStaff, *hRElements[kGuidedStaffRow], [] {
      TutorialManager::Instance()->ClearTutorial(E_TutorialType::Guide_HireStaff);
      TutorialManager::Instance()->ClearTutorial(E_TutorialType::Guide_SelectStaff);
    });
  };
  // One step covers two presses, first the tab and then the row. It is cleared only after the
  // second, so a player who leaves in between is guided from the tab again.
  TutorialManager::Instance()->ShowTutorialUI(E_TutorialType::Guide_HireStaff,
                                              &_tabStaff->GetNode(), true, kTabGuideOffset,
                                              WhileAlive(this, onStaffTab));
}

}  // namespace qb
