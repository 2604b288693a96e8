#pragma once

#include <vector>

#include "ui/popups/PopupBase.h"

namespace qb {

class ScrollView;
class Slider;
class Text;
class UpgradeFacilityElement;

// The sheet on which the player buys upgrades for the current stage's facilities. Some of them earn
// a decoration for the floor, and a gauge counts those.
class PopupFacilityUpgrade : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;

  void ShowUpgradeFacility();
  void SetFacilityUpgradeUI();
  void UpdateGuageUI();
  static void SendUpgradeSuccessLog(int level, int matchnum);

 private:
  void OnUpgraded(int levelBefore, int opendecoid);
  void GuideFirstUpgrade();

  std::vector<Ref<UpgradeFacilityElement>> hRElements;
  Ref<ScrollView> scrollView;
  Ref<Slider> guageUI;
  Ref<Text> guageText;
};

}  // namespace qb
