#pragma once

#include <string>
#include <vector>

#include "ui/popups/PopupBase.h"

namespace qb {

class CommonButton;
class CommonToggle;
class DropdownElement;
class Text;

// The settings, and the way to the cloud save, the account and the small print. What has no
// address in this installation is left out.
class PopupMenu : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;
  void InitializePopup() override;
  void ShowPopup() override;
  void Update() override;

 private:
  struct Link {
    Ref<CommonButton> button;
    std::string (*address)();
  };

  void InitUIListeners();
  void UpdateSettingUI();
  void OnSoundToggle(bool isOn);
  void OnHapticToggle(bool isOn);
  void OnClickLanguageButton(int language);

  Ref<CommonToggle> soundToggle;
  Ref<Node> soundOnObject;
  Ref<Node> soundOffObject;
  Ref<CommonToggle> hapticToggle;
  Ref<Node> hapticOnObject;
  Ref<Node> hapticOffObject;
  Ref<DropdownElement> languageDropdown;
  std::vector<Link> _links;
  // The buttons for other popups, which the template binds.
  std::vector<Ref<Node>> cloudButtons;
  Ref<Node> removeAdsButton;
  Ref<Node> developerButton;
  Ref<Text> versionText;
};

}  // namespace qb
