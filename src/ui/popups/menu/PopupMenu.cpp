/*
 * Shows the saved settings, passes changes on to the save and the managers, and opens links.
 * ReadFields pairs each link button with the function that gives its address, and InitUIListeners
 * then connects the buttons. UpdateSettingUI redraws from the saved state on each showing and
 * after a change of language. The button for removing advertisements is instead checked in Update,
 * so it disappears while the menu stays open.
 */
#include "ui/popups/menu/PopupMenu.h"

#include "core/Debug.h"
#include "core/HapticManager.h"
#include "core/SoundManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "services/AdRules.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/menu/MenuLinks.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/CommonToggle.h"
#include "ui/widgets/DropdownElement.h"

namespace qb {
namespace {

UserSettingData& PlayersSettings() { return UserData::Instance()->userSettingData; }

void SetToggleObjects(bool isOn, Node& onObject, Node& offObject) {
  onObject.SetActive(isOn);
  offObject.SetActive(!isOn);
}

}  // namespace

QB_COMPONENT(PopupMenu);

void PopupManager::ShowMenuPopup() {
  auto* popup = FixedPopup<PopupMenu>();
  AddPopup(popup, [popup] { popup->ShowPopup(); }, false, false);
}

void PopupMenu::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("soundToggle", soundToggle);
  fields.Require("soundOnObject", soundOnObject);
  fields.Require("soundOffObject", soundOffObject);
  fields.Require("hapticToggle", hapticToggle);
  fields.Require("hapticOnObject", hapticOnObject);
  fields.Require("hapticOffObject", hapticOffObject);
  fields.Require("languageDropdown", languageDropdown);
  fields.Require("cloudButtons", cloudButtons);
  fields.Require("removeAdsButton", removeAdsButton);
  fields.Require("developerButton", developerButton);
  fields.Require("versionText", versionText);

  const auto readLink = [&](std::string_view field, std::string (*address)()) {
    // The entry is added first, so that the button is read straight into its place in the list.
    // The reference is used before the next entry can move the list.
    _links.push_back({nullptr, address});
    fields.Require(field, _links.back().button);
  };
  readLink("customerServiceButton", MenuLinks::SupportMail);
  readLink("termsOfServiceButton", MenuLinks::TermsOfService);
  readLink("privacyPolicyButton", MenuLinks::PrivacyPolicy);
}

void PopupMenu::InitializePopup() {
  // Runs before the base call, while the flag still tells a first initialization from a later one.
  if (!isBaseInit) InitUIListeners();
  PopupBase::InitializePopup();
}

void PopupMenu::ShowPopup() {
  PopupBase::ShowPopup();
  UpdateSettingUI();
}

// The purchase is made in a popup over the open menu.
void PopupMenu::Update() { removeAdsButton->SetActive(!AdRules::AreRewardsFree()); }

void PopupMenu::InitUIListeners() {
  soundToggle->AddListener(this, &PopupMenu::OnSoundToggle);
  hapticToggle->AddListener(this, &PopupMenu::OnHapticToggle);
  for (const Link& link : _links) {
    // The function is captured, not its result, so a tap after a change of language opens the page
    // in the new language.
    link.button->AddListener(this,
                             [address = link.address] { Device::Instance()->OpenUrl(address()); });
  }

  std::vector<int> languages;
  for (const EnumMember& language : EnumMembers<Language>()) {
    // None is a value of the enum but not a language to choose, so it is kept out of the list.
    if (language.value != static_cast<int>(Language::None)) languages.push_back(language.value);
  }
  languageDropdown->Init([this](int language) { OnClickLanguageButton(language); },
                         std::move(languages), static_cast<int>(PlayersSettings().UserLanguage()));
  versionText->SetText("version " + std::string(Device::ApplicationVersion()));
}

// Copies the saved state to the controls, and hides what this installation has no use for.
void PopupMenu::UpdateSettingUI() {
  const UserSettingData& settings = PlayersSettings();
  soundToggle->SetIsOn(settings.IsSoundOn());
  hapticToggle->SetIsOn(settings.IsHaptic());
  // The pictures are set here as well as in the toggle handlers, so they are right even if setting
  // a toggle does not call its handler.
  SetToggleObjects(settings.IsSoundOn(), *soundOnObject, *soundOffObject);
  SetToggleObjects(settings.IsHaptic(), *hapticOnObject, *hapticOffObject);
  languageDropdown->UpdateElements(static_cast<int>(settings.UserLanguage()));

  // Asked again each time, since an address can exist in one language and be missing in the other.
  for (const Link& link : _links) link.button->GetNode().SetActive(!link.address().empty());
  // One setting governs all the cloud buttons: without an endpoint they are hidden together.
  const bool hasCloud = !Settings::Instance()->Get("cloud.endpoint").empty();
  for (const Ref<Node>& button : cloudButtons) button->SetActive(hasCloud);
  developerButton->SetActive(Debug::isDebugBuild);
}

// Changes the picture, the saved setting and the running sound together. Leaving out the save
// would bring the old choice back at the next UpdateSettingUI.
void PopupMenu::OnSoundToggle(bool isOn) {
  SetToggleObjects(isOn, *soundOnObject, *soundOffObject);
  PlayersSettings().SetSoundOn(isOn);
  SoundManager::Instance()->SetSoundEnable(isOn);
}

void PopupMenu::OnHapticToggle(bool isOn) {
  SetToggleObjects(isOn, *hapticOnObject, *hapticOffObject);
  PlayersSettings().SetHaptic(isOn);
  HapticManager::Instance()->SetHapticEnable(isOn);
}

// The saved language changes first, because UpdateSettingUI reads it back for the dropdown and the
// links.
void PopupMenu::OnClickLanguageButton(int language) {
  PlayersSettings().SetLanguage(static_cast<Language>(language));
  UpdateSettingUI();
}

}  // namespace qb
