/*
 * Keeps the open popups in one list and the requests that must wait in a queue. AddPopup either
 * queues a request or passes it to Open, which runs its callback and lists the popup if it is
 * really showing. A closing popup reports to ClosePopup, which takes it off the list and, once
 * nothing is open, runs waiting requests in order until one stays open. Changes to the open list
 * recompute the volume of the sound effects.
 */
#include "ui/popups/PopupManager.h"

#include <algorithm>

#include "core/CameraManager.h"
#include "core/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "save/UserData.h"
#include "services/AdService.h"
#include "stage/GameScene.h"
#include "tables/TableManager.h"

namespace qb {

QB_COMPONENT(PopupManager);

void PopupManager::Awake() {
  MonoSingleton::Awake();
  // Closed popups sit on inactive nodes, so the search has to include those.
  for (PopupBase* popup : GetNode().GetComponentsInChildren<PopupBase>(Inactive::Include)) {
    _fixedPopups.emplace_back(popup);
  }
}

void PopupManager::Update() {
  if (!Input::Instance()->IsBackPressed()) return;
  if (const GameScene* scene = GameScene::Instance(); scene && scene->IsSmallLoading()) return;

  if (IsPopup()) {
    currentPopups.back()->OnClickClose();
  } else {
    ShowClosePopup();
  }
}

bool PopupManager::IsOpen(const PopupBase* popup) const {
  return std::ranges::find(currentPopups, popup, &Ref<PopupBase>::Get) != currentPopups.end();
}

void PopupManager::AddPopup(PopupBase* popup, Callback popupCB, bool isFront, bool isInGameRun) {
  if (!popup) return;
  if (isFront) popup->SetFrontPopup();
  popup->isInGameRun = isInGameRun;

  if (IsPopup() && !isFront) {
    popupQueue.push_back({popup, std::move(popupCB)});
  } else {
    Open({popup, std::move(popupCB)});
  }
}

// A popup that thinks better of showing itself must not hold the game.
void PopupManager::Open(const Request& request) {
  if (!request.popup) return;
  request.show();
  Node& node = request.popup->GetNode();
  if (!node.IsActiveSelf()) return;

  // A popup that is shown again while open keeps its one entry.
  if (!IsOpen(request.popup)) currentPopups.push_back(request.popup);
  node.SetAsLastSibling();
  UpdateInGamePauseState();
}

void PopupManager::ClosePopup(PopupBase& popup) {
  const auto isIt = [&](const Ref<PopupBase>& open) { return open.Get() == &popup; };
  // A popup that was shown directly is not in the list; its closing leaves the volume alone, but
  // the queue is still looked at.
  if (std::erase_if(currentPopups, isIt) > 0) UpdateInGamePauseState();

  // One request may not be enough, since its callback can decline to show anything. If the first
  // of two declines and the second shows, both leave the queue and the second ends the loop.
  while (!IsPopup() && !popupQueue.empty()) {
    // The request leaves the queue before it runs, because its callback may itself add or close
    // popups.
    const Request next = std::move(popupQueue.front());
    popupQueue.pop_front();
    Open(next);
  }
  CameraManager* camera = CameraManager::Instance();
  if (!IsPopup() && camera && camera->IsCameraEvents()) camera->RunCameraEvent();
}

void PopupManager::CloseAllPopup() {
  // The queue is emptied first, or closing the last open popup would start the next waiting one.
  popupQueue.clear();
  // The loop runs over a copy, since Dismiss may close a popup at once and so remove it from
  // currentPopups. IsOpen then skips those that went away during an earlier turn.
  for (const Ref<PopupBase>& popup : std::vector(currentPopups)) {
    if (IsOpen(popup)) popup->Dismiss();
  }
}

void PopupManager::UpdateInGamePauseState() const {
  SoundManager* sounds = SoundManager::Instance();
  if (!sounds) return;

  // One popup with isInGameRun false is enough to hold the game: flags of true and false give
  // volume 0, true and true give 1, and so does an empty list. Loading or a playing advertisement
  // keeps the volume at 1 in every case.
  const bool isHeld = std::ranges::any_of(
      currentPopups, [](const Ref<PopupBase>& popup) { return !popup->isInGameRun; });
  const bool isLoading = GameScene::Instance() && GameScene::Instance()->IsLoading();
  const bool isAdPlaying = AdService::Instance() && AdService::Instance()->IsPlaying();
  sounds->SetSFXVolume(isHeld && !isLoading && !isAdPlaying ? 0 : 1);
}

void PopupManager::BindRunTimePopup(Node& popup, bool isDestroy) {
  PopupBase* base = popup.GetComponent<PopupBase>();
  if (!base) return;
  base->closeCB = [isDestroy](PopupBase& closed) {
    // The manager drops the popup from its list before the node is destroyed.
    Instance()->ClosePopup(closed);
    if (isDestroy) closed.GetNode().Destroy();
  };
}

// The flag starts true, so a check opens the network popup and suspends until the popup's answer
// turns the flag false. A frame later it is raised again, before the callback runs, so that a new
// check started from there asks afresh.
Routine PopupManager::CheckNetwork(Callback checkcallback) {
  if (_networkcheck) {
    ShowWifiCheckPopup(WhileAlive(this, [this](bool isWaiting) { _networkcheck = isWaiting; }));
    co_await NextFrame{};
  }
  co_await Until{[this] { return !_networkcheck; }};
  co_await NextFrame{};
  _networkcheck = true;
  if (checkcallback) checkcallback();
}

bool PopupManager::ShowLackItemPopup(GoodsType goodsType, const BigInt&) {
  const auto* rows = TableManager::GroupTiming().GetGroupTimingData(
      EnumName(GroupTimingConditionType::NotEnoughGem));
  // Goods other than gems, or a missing group, give false without running an offer. Otherwise rows
  // are tried in order, and any_of stops at the first that RunGroupTiming accepts, leaving the
  // later ones untried.
  return goodsType == GoodsType::Gem && rows && std::ranges::any_of(*rows, [](const auto& row) {
           return UserData::Instance()->userShopData.RunGroupTiming(row);
         });
}

}  // namespace qb
