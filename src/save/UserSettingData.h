#pragma once

#include <vector>

#include "save/Listeners.h"
#include "save/SavedRecord.h"
#include "tables/Language.h"

namespace qb {

// The player's settings, and the event by which every translated text follows the language.
class UserSettingData final : public SavedRecord {
 public:
  // The stored language or else the device's, for the texts shown before the state is loaded.
  static Language PeekLanguage();

  bool IsSoundOn() const { return isSoundOn; }
  bool IsHaptic() const { return isHaptic; }
  bool IsLowSpec() const { return isLowSpec; }
  // None until the state is loaded.
  Language UserLanguage() const { return userlanguage; }

  // These three only store; the caller switches the service.
  void SetSoundOn(bool isOn);
  void SetHaptic(bool isOn);
  void SetLowSpec(bool isOn);
  void SetLanguage(Language language);

  // A first start drops those who subscribed before the state was loaded.
  template <class Owner, class Handler>
  void AddChangeLanguageEvent(Owner* owner, Handler evt, bool invoke) {
    _onChangeLanguage.Add(owner, evt);
    if (invoke) CallListener(owner, evt);
  }
  template <class Handler>
  void RemoveChangeLanguageEvent(const Tracked* owner, const Handler& evt) {
    _onChangeLanguage.Remove(owner, evt);
  }

  // The settings of a first start.
  void InitSettings();
  void LoadSettingData();
  void SaveSettingData();
  // Switches the sound, the vibration and the resolution to what the settings say.
  void ApplySettings() const;

 private:
  std::vector<SavedField> Fields() override;
  void OnRestored() override;

  bool isSoundOn = false;
  bool isHaptic = false;
  bool isLowSpec = false;
  Language userlanguage = Language::None;
  Event<> _onChangeLanguage;
};

}  // namespace qb
