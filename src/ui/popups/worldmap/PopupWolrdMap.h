#pragma once

#include <vector>

#include "ui/hud/UIManager.h"
#include "ui/popups/PopupBase.h"

namespace qb {

class MapStageSelectElement;
class PopupWolrdMapSelectConfirm;
class PopupWorldMapOfflineReward;

// The map on which the player opens new shops and travels between the opened ones. Its two panels
// are its own children: they bypass the popup queue, and close with it.
class PopupWolrdMap : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;
  void InitializePopup() override;
  void ClosePopup() override;

  // With blockback the only way out is to open a stage.
  void ShowWolrdMapPopup(bool blockback);
  // Asks whether to open that stage.
  void ShowWorldMapSelectPopup(int nextidx);
  void UpdateCurrentRewards();

 private:
  void OnStageTapped(int stage, bool opened);
  void OpenStage(int stage);
  void ClosePanels();

  // The first stands for stage 1.
  std::vector<Ref<MapStageSelectElement>> mapSelectElements;
  Ref<PopupWolrdMapSelectConfirm> mapSelectConfirmPopup;
  Ref<PopupWorldMapOfflineReward> mapOfflineRewardPopup;
  std::vector<GoodsUI> goodsUIList;
};

}  // namespace qb
