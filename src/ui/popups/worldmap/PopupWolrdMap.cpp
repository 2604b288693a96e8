/*
 * Runs the world map and decides what a tap on a shop does. An opened stage brings up the offline
 * reward panel; an unopened one brings up the confirm panel, whose consent leads to OpenStage. The
 * map closes both panels itself, when it is shown and when it closes.
 */
#include "ui/popups/worldmap/PopupWolrdMap.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "save/UserData.h"
#include "stage/GameScene.h"
#include "tutorial/TutorialManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/worldmap/MapStageSelectElement.h"
#include "ui/popups/worldmap/PopupWolrdMapSelectConfirm.h"
#include "ui/popups/worldmap/PopupWorldMapOfflineReward.h"
#include "ui/widgets/GoodsElement.h"

namespace qb {

QB_COMPONENT(PopupWolrdMap);

void PopupManager::ShowWolrdMap() {
  auto* popup = FixedPopup<PopupWolrdMap>();
  AddPopup(popup, [=] { popup->ShowWolrdMapPopup(false); }, false, false);
}

void PopupWolrdMap::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("mapSelectElements", mapSelectElements);
  fields.Require("mapSelectConfirmPopup", mapSelectConfirmPopup);
  fields.Require("mapOfflineRewardPopup", mapOfflineRewardPopup);
  fields.ReadList("GoodsUI", goodsUIList);
}

void PopupWolrdMap::InitializePopup() {
  if (isBaseInit) return;
  PopupBase::InitializePopup();
  for (const GoodsUI& goods : goodsUIList) goods.goodsElement->SetGoods(goods.goodsType);
  // The manager must not take a panel's closing for its cue to start the next popup.
  mapSelectConfirmPopup->closeCB = mapOfflineRewardPopup->closeCB = [](PopupBase&) {};
}

void PopupWolrdMap::ShowWolrdMapPopup(bool blockback) {
  ShowPopup();
  // Both the flag and the close button are set at each showing, so an ordinary one undoes an
  // earlier one with blockback.
  blockClose = blockback;
  if (closeButton) closeButton->GetNode().SetActive(!blockback);

  int stage = 0;
  for (MapStageSelectElement* element : mapSelectElements) {
    // The increment comes before the call, so the first element gets stage 1. The tap handler
    // receives the stage from the element and need not capture the counter.
    element->SetMapElementInfo(++stage, UserData::Instance()->currentStageIndex,
                               [this](int tapped, bool opened) { OnStageTapped(tapped, opened); });
  }
  ClosePanels();
}

void PopupWolrdMap::OnStageTapped(int stage, bool opened) {
  if (!opened) return ShowWorldMapSelectPopup(stage);
  // The first callback touches nothing of this map and goes unguarded; the second redraws its
  // elements and is therefore tied to its life.
  mapOfflineRewardPopup->ShowOfflinePopup(
      stage, [] { PopupManager::Instance()->CloseAllPopup(); },
      WhileAlive(this, [this] { UpdateCurrentRewards(); }));
}

void PopupWolrdMap::ShowWorldMapSelectPopup(int nextidx) {
  // Reaching the question completes this tutorial step, whether or not the player then agrees.
  TutorialManager::Instance()->ClearTutorial(E_TutorialType::Guide_WorldMapIcon);
  mapSelectConfirmPopup->ShowWolrdMap(nextidx,
                                      WhileAlive(this, [this](int stage) { OpenStage(stage); }));
}

void PopupWolrdMap::OpenStage(int stage) {
  // Lifted first, so that a map shown with blockback does not resist the closing that follows. The
  // stage is then recorded as opened before the game moves to it.
  blockClose = false;
  PopupManager::Instance()->CloseAllPopup();
  UserData::Instance()->OpenNewStage(stage);
  GameScene::Instance()->NextStage(stage);
}

void PopupWolrdMap::UpdateCurrentRewards() {
  // Renews just the income texts. What is opened or hidden changes only with ShowWolrdMapPopup.
  for (MapStageSelectElement* element : mapSelectElements) element->UpdateCurrentReward();
}

void PopupWolrdMap::ClosePopup() {
  // The panels are not in the popup queue, so nothing else here would close them along with the
  // map.
  ClosePanels();
  PopupBase::ClosePopup();
}

void PopupWolrdMap::ClosePanels() {
  // Called without asking whether a panel is open, so ClosePopup must tolerate one that is already
  // closed.
  mapSelectConfirmPopup->ClosePopup();
  mapOfflineRewardPopup->ClosePopup();
}

}  // namespace qb
