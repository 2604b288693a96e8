/*
 * Asks the cloud for its save at each showing, holds the answer, and restores it when the load
 * button is pressed. SetCachedData is the one place that changes the held save, and it sets the
 * date and the button's look with it, so the three agree. After a restore the popups are closed
 * and the stage is started again from the restored data.
 */
#include "ui/popups/account/PopupDataLoad.h"

#include "core/GameUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "stage/GameScene.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/CommonButton.h"

namespace qb {
namespace {

constexpr int kLoadFailedText = 1021;
constexpr float kRestoredLoadingShare = 0.5f;

}  // namespace

QB_COMPONENT(PopupDataLoad);

void PopupDataLoad::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("recentDateText", recentDateText);
  fields.Require("loadButton", loadButton);
}

void PopupDataLoad::ShowPopup() {
  loadButton->SetListener(this, &PopupDataLoad::Load);
  PopupBase::ShowPopup();
  SetRecentDate();
}

void PopupDataLoad::SetRecentDate() {
  // Until the answer arrives no save is held, so a press on the button does nothing and cannot
  // restore the save of an earlier showing.
  ClearCachedData();
  recentDateText->SetText("...");
  const auto onAnswer = [this, showing = ++_showings](const auto& answer) {
    // If the popup is reopened before the first answer, _showings is 2 while that answer carries
    // 1, and it is dropped.
    if (showing != _showings) return;
    SetCachedData(answer.Items());
    if (answer.result == CloudSave::Result::Failed) TellFailure();
  };
  CloudSave::Instance()->Send_LoadData(WhileAlive(this, onAnswer));
}

void PopupDataLoad::SetCachedData(std::optional<CloudSave::SendSaveData> save) {
  _cachedData = std::move(save);
  recentDateText->SetText(_cachedData ? _cachedData->date : "-");
  loadButton->LookAvailable(_cachedData.has_value());
}

void PopupDataLoad::Load() {
  if (!_cachedData) return;
  if (!CloudSave::Restore(*_cachedData)) return TellFailure();

  ClearCachedData();
  OnClickClose();
  // This comes after the popup's own close request, so that a waiting popup which that request
  // lets open is dismissed too.
  PopupManager::Instance()->CloseAllPopup();
  GameScene::Instance()->ShowFullLoading(kRestoredLoadingShare, true);
  GameScene::Instance()->InitStage(false);
}

void PopupDataLoad::TellFailure() {
  UIManager::Instance()->ShowToastMessage(GameUtil::GetDes(kLoadFailedText));
}

}  // namespace qb
