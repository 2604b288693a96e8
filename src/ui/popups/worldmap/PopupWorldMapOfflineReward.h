#pragma once

#include <functional>

#include "ui/popups/PopupBase.h"

namespace qb {

class CommonButton;
class Image;
class Slider;
class Text;

// The world map's panel for an opened shop: how far it has come and what it has earned meanwhile.
// From here the player collects that income, raises its rate, or travels there.
class PopupWorldMapOfflineReward : public PopupBase {
 public:
  using Callback = std::function<void()>;

  void ReadFields(Fields& fields) override;
  void OnClickClose() override;

  // updatecd runs before the player travels.
  void ShowOfflinePopup(int stageidx, Callback updatecd, Callback onCloseAction);
  void UpdateUI(int stageidx);

 private:
  void ShowIncome(int stage);
  void ShowLevel(int stage);
  void Collect();
  void LevelUp();

  Ref<CommonButton> adsButton;
  Ref<CommonButton> entranceButton;
  Ref<CommonButton> upgradeButton;
  Ref<Text> progressText;
  Ref<Slider> progressBar;
  Ref<Image> log;
  Ref<Text> currentLvText;
  Ref<Text> nextLvText;
  Ref<Text> currentMoneyText;
  Ref<Text> nextMoneyText;
  Ref<Text> offlineMoneyText;
  Ref<Node> upgradeArrowObject;
  Ref<Node> upgradeAfterObject;
  int _stageIndex = 0;
  // The accumulated income on show, which an advertisement doubles.
  int _offlineReward = 0;
  Callback _onCloseAction;
};

}  // namespace qb
