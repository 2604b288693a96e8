/*
 * Gives developers direct control over goods, costumes, language, music volume and the saved data.
 * InitializePopup fills the dropdowns and connects the controls once, and ShowPopup brings the
 * displayed values up to date each time. Both dropdowns leave out None, which is why their
 * positions and the enum values differ by one.
 */
#include "ui/popups/menu/PopupOption.h"

#include "core/SoundManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "save/UserData.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

// Lists the names in the order of the enum, so that a choice can be turned back into a value by
// name or by position.
template <NamedEnum E>
std::vector<std::string> NamesExceptNone() {
  std::vector<std::string> names;
  for (const EnumMember& member : EnumMembers<E>()) {
    if (member.value != static_cast<int>(E::None)) names.emplace_back(member.name);
  }
  return names;
}

}  // namespace

QB_COMPONENT(PopupOption);

void PopupOption::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("setGoodsDropDown", setGoodsDropDown);
  fields.Require("setGoodsInputNumber", setGoodsInputNumber);
  fields.Require("setGoodsInputRank", setGoodsInputRank);
  fields.Require("setMoneyButton", setMoneyButton);
  fields.Require("addAllCostumeButton", addAllCostumeButton);
  fields.Require("removeSaveDataButton", removeSaveDataButton);
  fields.Require("languageDropdown", languageDropdown);
  fields.Require("bgmVolumeSlider", bgmVolumeSlider);
  fields.Require("uidText", uidText);
}

void PopupOption::InitializePopup() {
  // A second pass would add every listener again, and one tap would then act twice.
  if (isBaseInit) return;
  PopupBase::InitializePopup();

  setGoodsDropDown->SetOptions(NamesExceptNone<GoodsType>());
  languageDropdown->SetOptions(NamesExceptNone<Language>());
  setMoneyButton->onClick.Add(this, &PopupOption::SetGoods);
  addAllCostumeButton->onClick.Add(this, &PopupOption::AddAllCostumes);
  removeSaveDataButton->onClick.Add(this, [] { UserData::RemoveUserData(); });
  languageDropdown->onValueChanged.Add(this, [](int choice) {
    // Position 0 is the first language after None, whose value is 1. This holds only while None is
    // 0 and the languages follow without gaps.
    UserData::Instance()->userSettingData.SetLanguage(static_cast<Language>(choice + 1));
  });
  bgmVolumeSlider->onValueChanged.Add(
      this, [](float volume) { SoundManager::Instance()->SetBGMVolume(volume); });
}

void PopupOption::ShowPopup() {
  PopupBase::ShowPopup();
  // The reverse of the step in the listener: language value 2 selects position 1.
  languageDropdown->SetValue(
      static_cast<int>(UserData::Instance()->userSettingData.UserLanguage()) - 1);
  bgmVolumeSlider->SetValue(SoundManager::Instance()->BGMVolume());
  uidText->SetText(UserData::GetUserInstanceID());
}

void PopupOption::SetGoods() {
  // The caption is an enum name from NamesExceptNone, so parsing it gives the type back.
  const std::optional<GoodsType> type = ParseEnum<GoodsType>(setGoodsDropDown->Caption());
  const std::optional<int> number = ParseNumber<int>(Trim(setGoodsInputNumber->GetText()));
  if (!type || !number) return;

  BigInt amount = *number;
  if (const std::string& rank = setGoodsInputRank->GetText(); !rank.empty()) {
    if (rank.front() < 'A' || rank.front() > 'Z') return;
    // Multiplies once for each letter from A up to the rank: 5 with rank B becomes 5 * 1000 *
    // 1000, or five million. BigInt keeps high ranks from overflowing.
    for (char letter = 'A'; letter <= rank.front(); ++letter) amount *= 1000;
  }
  // Replaces what the player has instead of adding to it.
  UserData::Instance()->SetGoods(*type, amount);
}

void PopupOption::AddAllCostumes() {
  UserCostumeData& costumes = UserData::Instance()->userCostumeData;
  for (const auto& [index, row] : TableManager::Costume().mapTable) {
    costumes.AddCostume(index, 1, false);
  }
  // Saved once after the loop, however many costumes the table holds.
  costumes.SaveCostumeData();
  OnClickClose();
}

}  // namespace qb
