/*
 * Shows a dialog whose texts are given as indices and looked up in a given language.
 * ShowUpdatePopup creates it, forbids closing, hides the close button and raises it above the
 * front layer. ShowNormalPopup does the filling, and hides each part that has no text.
 */
#include "ui/popups/menu/PopupNormal.h"

#include "core/GameUtil.h"
#include "core/PrefabManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/CommonButton.h"

namespace qb {

QB_COMPONENT(PopupNormal);

void PopupManager::ShowUpdatePopup(int titleIndex, int mainIndex, int subIndex, int leftIndex,
                                   Callback onClickLeft, Language language) {
  auto* popup = PrefabManager::Instance()->AddPopup<PopupNormal>(PrefabManager::KEY_UI_Popup_Normal,
                                                                 GetNode(), true);
  // The lambda owns the callback and passes on a copy, so it can be run more than once.
  const auto show = [=, onClickLeft = std::move(onClickLeft)] {
    popup->blockClose = true;
    popup->HideCloseButton();
    popup->ShowNormalPopup(language, titleIndex, mainIndex, subIndex, leftIndex, onClickLeft);
    popup->MoveAboveFrontLayer();
  };
  AddPopup(popup, show, false, false);
}

void PopupNormal::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("popupTitle", popupTitle);
  fields.Require("mainText", mainText);
  fields.Require("subText", subText);
  fields.Require("leftButton", leftButton);
}

void PopupNormal::ShowNormalPopup(Language language, int titleIndex, int mainIndex, int subIndex,
                                  int leftIndex, std::function<void()> onClickLeft) {
  // Without a language no text can be looked up, so the dialog closes instead of appearing blank.
  if (language == Language::None) return ClosePopup();
  ShowPopup();

  // Shows and fills a part for an index above 0, and otherwise hides it with its old text
  // untouched.
  const auto show = [language](Node& object, Text& label, int index) {
    object.SetActive(index > 0);
    if (index > 0) label.SetText(GameUtil::GetDes(index, language));
  };
  show(popupTitle->GetNode(), *popupTitle, titleIndex);
  show(mainText->GetNode(), *mainText, mainIndex);
  // Nothing is said twice.
  show(subText->GetNode(), *subText, subIndex != mainIndex ? subIndex : 0);
  // The index decides over the whole button, not just its label, so 0 leaves the dialog without
  // one.
  show(leftButton->GetNode(), *leftButton->buttonText, leftIndex);
  if (!onClickLeft) onClickLeft = [this] { OnClickClose(); };
  leftButton->SetListener(this, std::move(onClickLeft));
}

void PopupNormal::HideCloseButton() {
  // The close button is optional in the template.
  if (closeButton) closeButton->GetNode().SetActive(false);
}

}  // namespace qb
