#pragma once

#include <vector>

#include "tables/BuffTables.h"
#include "ui/popups/PopupBase.h"

namespace qb {

class CommonButton;
class UpgradeHRElement;

// The sheet on which the player buys levels of the current stage's buffs: the player's on one tab,
// the staff's on the other. The shop goes on above it.
class PopupUpgrade : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;

  void ShowUpgrade(E_BuffTarget type);
  void SetUpgradeUI(E_BuffTarget type);

 private:
  void ShowTab(E_BuffTarget type);
  void GuideFirstUpgrade();
  void GuideFirstHire();

  std::vector<Ref<UpgradeHRElement>> hRElements;
  Ref<CommonButton> _tabPlayer;
  Ref<CommonButton> _tabStaff;
  // Those at even positions mark the player's tab, the others the staff's.
  std::vector<Ref<Node>> _tabSelectList;
  E_BuffTarget utype = E_BuffTarget::Player;
};

}  // namespace qb
