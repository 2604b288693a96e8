#pragma once

#include "ui/popups/PopupBase.h"

namespace qb {

class Dropdown;
class Slider;
class Text;
class TextField;

// The developers' panel, which the menu of a debug build opens.
class PopupOption : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;
  void InitializePopup() override;
  void ShowPopup() override;

 private:
  // Does nothing unless the amount is a number, and the rank is empty or a capital letter.
  void SetGoods();
  void AddAllCostumes();

  Ref<Dropdown> setGoodsDropDown;
  Ref<TextField> setGoodsInputNumber;
  // A is thousands, B millions, and so on.
  Ref<TextField> setGoodsInputRank;
  Ref<Button> setMoneyButton;
  Ref<Button> addAllCostumeButton;
  Ref<Button> removeSaveDataButton;
  Ref<Dropdown> languageDropdown;
  Ref<Slider> bgmVolumeSlider;
  Ref<Text> uidText;
};

}  // namespace qb
