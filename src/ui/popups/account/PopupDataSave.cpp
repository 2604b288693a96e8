/*
 * Shows the date of the cloud's save and uploads the progress on request. The date is asked for
 * only while _cachedDate is unset, so later showings reuse it until a successful save resets it.
 * The small loading popup goes up before each request and comes down when its answer arrives.
 */
#include "ui/popups/account/PopupDataSave.h"

#include "core/GameUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "stage/GameScene.h"
#include "ui/hud/UIManager.h"
#include "ui/widgets/CommonButton.h"

namespace qb {
namespace {

constexpr int kSavedText = 1019;
constexpr int kSaveFailedText = 1020;

}  // namespace

QB_COMPONENT(PopupDataSave);

void PopupDataSave::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("recentDateText", recentDateText);
  fields.Require("saveButton", saveButton);
}

void PopupDataSave::ShowPopup(std::function<void()> saveCallBack) {
  if (!_saveCallBack) _saveCallBack = std::move(saveCallBack);
  ShowPopup();
}

void PopupDataSave::ShowPopup() {
  saveButton->SetListener(this, &PopupDataSave::Save);
  PopupBase::ShowPopup();
  SetRecentDate();
}

void PopupDataSave::SetRecentDate() {
  ShowRecentDate();
  // A known date spares the request, even an empty one that stands for no save.
  if (_cachedDate) return;

  GameScene::Instance()->ShowSmallLoadingPopup();
  CloudSave::Instance()->Send_LoadData(WhileAlive(this, [this](const auto& answer) {
    if (answer.result == CloudSave::Result::Success) {
      // A success without a save stores the date of a default SendSaveData, so the question counts
      // as answered. A failure stores nothing, and the next showing asks again.
      _cachedDate = answer.Items().value_or(CloudSave::SendSaveData{}).date;
    }
    ShowRecentDate();
    GameScene::Instance()->KillSmallLoadingPopup();
  }));
}

void PopupDataSave::ShowRecentDate() {
  // An unknown date and a missing save look the same to the player.
  recentDateText->SetText(_cachedDate && !_cachedDate->empty() ? *_cachedDate : "-");
}

void PopupDataSave::Save() {
  GameScene::Instance()->ShowSmallLoadingPopup();
  CloudSave::Instance()->Send_SaveData(
      UserData::Instance()->GetAllUserData(),
      WhileAlive(this, [this](const auto& answer) { OnSaved(answer); }));
}

void PopupDataSave::OnSaved(const CloudSave::Result_SaveLoadData& answer) {
  const bool isSaved = answer.result == CloudSave::Result::Success;
  // The loading popup has to come down before SetRecentDate below, which puts it up again for a
  // request of its own.
  GameScene::Instance()->KillSmallLoadingPopup();
  UIManager::Instance()->ShowToastMessage(GameUtil::GetDes(isSaved ? kSavedText : kSaveFailedText));
  if (!isSaved) return;

  if (_saveCallBack) _saveCallBack();
  // With the old date still cached, SetRecentDate would return early and go on showing the time of
  // the previous save.
  _cachedDate.reset();
  SetRecentDate();
}

}  // namespace qb
