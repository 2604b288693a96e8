/*
 * Makes the popup from its prefab, queues it, and shows the logo of the current stage until a tap.
 * The usual opening runs first and is then adjusted: the tap is routed to ClosePopup, and the wait
 * for the opening animation is ended at once. Closing reports to closeCB first and runs the
 * caller's action last.
 */
#include "ui/popups/PopupStageOpen.h"

#include <fmt/core.h>

#include "core/PrefabManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "save/UserData.h"
#include "ui/Icons.h"
#include "ui/InterfaceSound.h"
#include "ui/popups/PopupManager.h"

namespace qb {

QB_COMPONENT(PopupStageOpen);

void PopupManager::ShowStageOpenPopup(Callback closeAction) {
  auto* popup = PrefabManager::Instance()->AddPopup<PopupStageOpen>(
      PrefabManager::KEY_UI_Popup_StageOpen, GetNode(), true);
  const auto show = [popup, closeAction = std::move(closeAction)] {
    popup->ShowStageOpenPopup(closeAction);
    popup->MoveAboveFrontLayer();
  };
  AddPopup(popup, show, false, true);
}

void PopupStageOpen::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("logoImage", logoImage);
}

void PopupStageOpen::ShowStageOpenPopup(std::function<void()> closeAction) {
  ShowPopup();
  // This follows ShowPopup, whose first run adds OnClickClose to the same button. From here a tap
  // goes straight to ClosePopup, without a closing animation.
  if (dimButton) dimButton->onClick.Set(this, &PopupStageOpen::ClosePopup);
  _closeAction = std::move(closeAction);
  // Called by hand to lift the animating state, so the popup can be closed while it is still
  // opening.
  OnOpenComplete();

  // Stage indices below 1 use the first logo: 0 gives "UI_StageLogo_01", and 12 gives
  // "UI_StageLogo_12".
  const int stage = std::max(UserData::Instance()->currentStageIndex, 1);
  logoImage->sprite = LoadIcon(fmt::format("UI_StageLogo_{:02}", stage));
}

void PopupStageOpen::ClosePopup() {
  PopupBase::ClosePopup();
  PlayInterfaceSound(SFXType::SFX_UI_Popup_Close);
  if (const auto closeAction = std::exchange(_closeAction, nullptr)) closeAction();
}

}  // namespace qb
