/*
 * Opens an upgrade popup when the player steps up to the desk and closes it when they leave.
 * popupUpgradePopup holds the popup opened that way and keeps a second one from opening. A fresh
 * purchase shows the popup directly, without storing it, so leaving the desk does not close that
 * one.
 */
#include "stage/facilities/FacilityHR.h"

#include "characters/Player.h"
#include "characters/PlayerAI.h"
#include "core/CameraManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "save/UserData.h"
#include "stage/triggers/ColliderTrigger.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/upgrades/PopupUpgrade.h"

namespace qb {

QB_COMPONENT(FacilityHR);

void FacilityHR::ReadFields(Fields& fields) {
  FacilityBase::ReadFields(fields);
  fields.Require("staffRallyPoints", staffRallyPoints);
  // PurchasedCB takes front() of this list for the camera.
  if (staffRallyPoints.empty()) fields.Fail("needs a rally point");
  fields.Read("hrUpgradeTrigger", hrUpgradeTrigger);
  fields.Read("buffTarget", buffTarget);
}

std::vector<FacilityBase::NamedSpot> FacilityHR::WorkSpots() const {
  return {{"input", hrUpgradeTrigger}};
}

void FacilityHR::InitTrigger() {
  if (!hrUpgradeTrigger) return;
  hrUpgradeTrigger->GetNode().SetActive(true);
  _deskSpot.Attach(hrUpgradeTrigger,
                   {.onEnter = [this] { OnDeskEnter(); }, .onExit = [this] { OnDeskExit(); }});
}

// Auto-play only passes by.
void FacilityHR::OnDeskEnter() {
  if (ThePlayer().GetPlayerAI().IsRunning()) return;
  // The flag is read and cleared in one go, so a single entry is skipped. Auto-play returns before
  // this and leaves the flag set for the player.
  if (std::exchange(isFirstOpen, false) || popupUpgradePopup) return;
  popupUpgradePopup = PopupManager::Instance()->ShowUpgradePopup(buffTarget);
}

void FacilityHR::OnDeskExit() {
  // A held popup stays stored, so a later exit can still close it.
  if (IsTutorialHoldingPopup()) return;
  const Ref<PopupBase> popup = std::exchange(popupUpgradePopup, nullptr);
  if (popup && popup->GetNode().IsActiveSelf()) popup->ClosePopup();
}

// The screen stays open while the tutorial asks for an upgrade that the player can afford.
bool FacilityHR::IsTutorialHoldingPopup() const {
  const TutorialManager& tutorial = *TutorialManager::Instance();
  const E_TutorialType step = buffTarget == E_BuffTarget::Player
                                  ? E_TutorialType::Guide_UpgradePlayer
                                  : E_TutorialType::Guide_HRHireStaff;
  if (!tutorial.IsTutoRunning() || tutorial.CurrentTutorialType() != step) return false;

  int price = 0;
  // The price is that of a level 1 row. If it is 50, a player with 50 is held and one with 49 is
  // not; with no such row it stays 0.
  for (const auto& [buff, rows] : TableManager::Upgrade().Finds(0, buffTarget)) {
    for (const Table_Upgrade_Data& row : rows) {
      if (row.Level == 1) price = row.BuyPrice;
    }
  }
  return UserData::Instance()->GetGoods(GoodsType::Money) >= price;
}

void FacilityHR::PurchasedCB(bool isLoad) {
  // A purchase restored on loading must neither open the screen nor move the camera.
  if (isLoad) return;
  isFirstOpen = true;
  TutorialManager::Instance()->ClearTutorial(E_TutorialType::Guide_HRHireStaff, StageLevel(), false,
                                             true);
  PopupManager::Instance()->ShowUpgradePopup(buffTarget);
  CameraManager::Instance()->AddCameraEvent({.Destination = staffRallyPoints.front()});
}

}  // namespace qb
