/*
 * Shows a message either for a moment, with a tween whose end hides the node, or until something
 * else hides it. Both ways go through Show, which subscribes to language changes on first use,
 * sets the logo and text, and switches the node off and on. _currentIndex tells the language
 * handler whether there is a text to look up again, and OnKill undoes the subscription.
 */
#include "ui/hud/ToastMessage.h"

#include "core/GameUtil.h"
#include "core/PrefabManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "tables/Table_Config_Setting.h"
#include "ui/Icons.h"

namespace qb {

QB_COMPONENT(ToastMessage);

void ToastMessage::ReadFields(Fields& fields) {
  fields.Require("toastText", toastText);
  // The logo is optional, so Show checks for it before use.
  fields.Read("toastLogo", toastLogo);
}

// The text is looked up once and passed on as a ready one, so it does not change with the language
// while it shows.
void ToastMessage::ShowToastMessage(int stringIndex) {
  ShowToastMessage(GameUtil::GetDes(stringIndex), {}, {});
}

void ToastMessage::ShowToastMessage(std::string text, std::string_view value0,
                                    std::string_view path) {
  _currentIndex = 0;
  Show(std::move(text), value0, !path.empty());
  // The tween of an earlier message would otherwise reach its end and hide this one too soon.
  Tween::KillAll(GetNode());
  Tween::Scale(GetNode(), 1, Table_Config_Setting::Time_UI_ToastMessage).OnComplete(this, [this] {
    GetNode().SetActive(false);
  });
}

void ToastMessage::ShowToastMessage_Repeat(int stringIndex, std::string_view value0) {
  _currentIndex = stringIndex;
  Show(GameUtil::GetDes(stringIndex), value0, false);
  GetNode().SetLocalScale(1);
  GetNode().SetLocalPosition(Vec3(0));
}

void ToastMessage::Show(std::string text, std::string_view value0, bool hasLogo) {
  TryInit();
  if (toastLogo) toastLogo->GetNode().SetActive(hasLogo);
  if (toastLogo && hasLogo) {
    toastLogo->sprite = LoadIcon(UserData::Instance()->StageConceptIcon());
  }
  // Without a value the text is shown as it stands, even if it holds a "{0}".
  toastText->SetText(value0.empty() ? std::move(text) : FillIn(text, {value0}));

  // Off and on again, so that it pops up anew.
  GetNode().SetActive(false);
  GetNode().SetActive(true);
}

void ToastMessage::TryInit() {
  // The flag keeps a toast that is shown many times from subscribing more than once.
  if (std::exchange(_isInit, true)) return;
  UserData::Instance()->userSettingData.AddChangeLanguageEvent(
      this, &ToastMessage::OnLanguageChange, false);
}

void ToastMessage::OnLanguageChange() {
  if (_currentIndex != 0) toastText->SetText(GameUtil::GetDes(_currentIndex));
}

void ToastMessage::OnKill() {
  // A toast that was never shown has nothing to unsubscribe. Clearing the flag lets one that is
  // used again after a kill subscribe anew.
  if (std::exchange(_isInit, false)) {
    UserData::Instance()->userSettingData.RemoveChangeLanguageEvent(
        this, &ToastMessage::OnLanguageChange);
  }
  // Only a toast from the pool goes back there; the HUD's own slots stay where they are.
  if (_isPrefab)
    PrefabManager::Instance()->KillPrefab(PrefabManager::KEY_UI_ToastMessage, &GetNode());
}

}  // namespace qb
