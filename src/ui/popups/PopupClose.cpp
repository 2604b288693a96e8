/*
 * Puts the scene's quit popup in the manager's queue, and ends the application when its exit
 * button is pressed.
 */
#include "ui/popups/PopupClose.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "stage/GameScene.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/CommonButton.h"

namespace qb {

QB_COMPONENT(PopupClose);

void PopupManager::ShowClosePopup() {
  // This is null when the scene has no such popup; AddPopup then drops the request, and the lambda
  // never runs.
  auto* popup = FixedPopup<PopupClose>();
  AddPopup(popup, [popup] { popup->ShowPopup(); }, false, false);
}

void PopupClose::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("exitButton", exitButton);
}

void PopupClose::InitializePopup() {
  // The base sets isBaseInit, so this test has to come before the call to it; after it, the
  // listener would never be added.
  if (!isBaseInit) exitButton->AddListener(this, [] { GameScene::KillApplication(); });
  PopupBase::InitializePopup();
}

}  // namespace qb
