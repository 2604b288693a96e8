/*
 * Shows a stage's logo and picture beside a button that can be pressed only while UserData reports
 * that the next stage can be opened. A click hands the stage number back to the caller through its
 * callback.
 */
#include "ui/popups/worldmap/PopupWolrdMapSelectConfirm.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "save/UserData.h"
#include "ui/popups/worldmap/StageConcept.h"
#include "ui/widgets/CommonButton.h"

namespace qb {

QB_COMPONENT(PopupWolrdMapSelectConfirm);

void PopupWolrdMapSelectConfirm::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("logo", logo);
  fields.Require("icon", icon);
  fields.Require("button", button);
  fields.Require("readyObject", readyObject);
  fields.Require("lockedObject", lockedObject);
}

void PopupWolrdMapSelectConfirm::ShowWolrdMap(int stageidx, std::function<void(int)> confirmcb) {
  ShowPopup();
  icon->sprite = LoadStagePicture(stageidx);
  logo->sprite = LoadStageLogo(stageidx);

  const bool canOpen = UserData::Instance()->IsNextStageEnabled();
  readyObject->SetActive(canOpen);
  lockedObject->SetActive(!canOpen);
  button->SetAvailable(canOpen);
  // This replaces the listener of an earlier showing, so a click confirms the stage now on show
  // and not one shown before.
  button->SetListener(this, [this, stageidx, confirmcb = std::move(confirmcb)] {
    button->RemoveAllListeners();  // the map takes a moment to close
    if (confirmcb) confirmcb(stageidx);
  });
}

}  // namespace qb
