/*
 * Keeps the player's sound, haptic, low-spec and language choices under one save key.
 * LoadSettingData is the way in: it either applies what was stored or falls back to InitSettings,
 * which stores the defaults. The setters for sound, haptics and low spec only record the choice,
 * and ApplySettings passes it on to the managers. A language change is announced to listeners
 * instead.
 */
#include "save/UserSettingData.h"

#include "core/GameUtil.h"
#include "core/HapticManager.h"
#include "core/SoundManager.h"
#include "save/SaveHooks.h"
#include "save/SaveKeys.h"
#include "save/SavedField.h"

namespace qb {
namespace {

Language OrDeviceLanguage(Language language) {
  // A stored number that matches no member has an empty name, so it is replaced by the device's
  // language just as None is.
  const bool isReadable = language != Language::None && !EnumName(language).empty();
  return isReadable ? language : GameUtil::GetDeviceLanguage();
}

}  // namespace

std::vector<SavedField> UserSettingData::Fields() {
  using SaveKeys::kSettings;
  return {
      {"isSoundOn", isSoundOn, {kSettings, "isSoundOn", 1}},
      {"isHaptic", isHaptic, {kSettings, "isHaptic", 2}},
      {"isLowSpec", isLowSpec, {kSettings, "isLowSpec", 3}},
      {"userlanguage", userlanguage, {kSettings, "language", 4}},
      SavedField::Copy("IsSoundOn", isSoundOn),
      SavedField::Copy("IsHaptic", isHaptic),
      SavedField::Copy("IsLowSpec", isLowSpec),
      SavedField::Copy("UserLanguage", userlanguage),
  };
}

// Reads into a temporary object, so the settings in use, their listeners and the managers are left
// alone.
Language UserSettingData::PeekLanguage() {
  UserSettingData stored;
  stored.Load(SaveKeys::kSettings);
  return OrDeviceLanguage(stored.userlanguage);
}

void UserSettingData::InitSettings() {
  isSoundOn = true;
  isHaptic = true;
  isLowSpec = false;
  SaveHooks::Instance()->SetLowSpec(false);
  // Drops the listeners before the language is set, and none are told of it. Whoever needs later
  // changes must register again after this.
  _onChangeLanguage.Clear();
  userlanguage = GameUtil::GetDeviceLanguage();
  SaveSettingData();
}

void UserSettingData::LoadSettingData() {
  if (Load(SaveKeys::kSettings)) {
    // Mended in memory only; the save keeps the old value until the next store.
    userlanguage = OrDeviceLanguage(userlanguage);
    ApplySettings();
  } else {
    InitSettings();
  }
}

void UserSettingData::SaveSettingData() { Store(SaveKeys::kSettings); }

// Applies the same language rule as loading does, but neither stores the settings nor passes them
// on.
void UserSettingData::OnRestored() { userlanguage = OrDeviceLanguage(userlanguage); }

void UserSettingData::ApplySettings() const {
  // A manager that doesn't exist yet is passed over, so this has to be called again once it does.
  if (SoundManager* sound = SoundManager::Instance()) sound->SetSoundEnable(isSoundOn);
  if (HapticManager* haptic = HapticManager::Instance()) haptic->SetHapticEnable(isHaptic);
  SaveHooks::Instance()->SetLowSpec(isLowSpec);
}

void UserSettingData::SetSoundOn(bool isOn) {
  isSoundOn = isOn;
  SaveSettingData();
}

void UserSettingData::SetHaptic(bool isOn) {
  isHaptic = isOn;
  SaveSettingData();
}

void UserSettingData::SetLowSpec(bool isOn) {
  isLowSpec = isOn;
  SaveSettingData();
}

void UserSettingData::SetLanguage(Language language) {
  userlanguage = language;
  // Raised after the field is set, so listeners that read the language get the new one.
  _onChangeLanguage.Raise();
  SaveSettingData();
}

}  // namespace qb
