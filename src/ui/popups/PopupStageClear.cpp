/*
 * Makes the popup from its prefab, queues it, and closes it by a timer once it has been shown.
 * Whether the timer or the back key ends it, the closing passes through ClosePopup, which runs the
 * caller's action before the base hides and reports the popup.
 */
#include "ui/popups/PopupStageClear.h"

#include "core/PrefabManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "ui/popups/PopupManager.h"

namespace qb {

QB_COMPONENT(PopupStageClear);

void PopupManager::ShowStageClearPopup(Callback closeAction) {
  auto* popup = PrefabManager::Instance()->AddPopup<PopupStageClear>(
      PrefabManager::KEY_UI_Popup_StageClear, GetNode(), true);
  const auto show = [popup, closeAction = std::move(closeAction)] {
    popup->ShowStageClearPopup(closeAction);
    popup->MoveAboveFrontLayer();
  };
  AddPopup(popup, show, false, true);
}

void PopupStageClear::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("effectDuration", effectDuration);
}

void PopupStageClear::ShowStageClearPopup(std::function<void()> closeAction) {
  _closeAction = std::move(closeAction);
  // The node is activated here without ShowPopup, so no opening sound is played and isAnim is not
  // raised, which would make the back key wait.
  GetNode().SetActive(true);
  StartRoutine(IClearEffect());
}

Routine PopupStageClear::IClearEffect() {
  co_await Seconds{effectDuration};
  ClosePopup();
}

// The back key may cut the celebration short; the action runs all the same.
void PopupStageClear::ClosePopup() {
  // The action leaves the field before it runs, so a second close cannot repeat it. The popup
  // still counts as open at this point, so an ordinary popup that the action requests is queued
  // until this one has reported its closing.
  if (const auto closeAction = std::exchange(_closeAction, nullptr)) closeAction();
  PopupBase::ClosePopup();
}

}  // namespace qb
