/*
 * Draws one shop of the world map. SetMapElementInfo compares the element's own stage with the
 * player's and with the opened stages, then hides it or dresses it as an opened shop or an empty
 * lot. Taps go to the map's callback, and UpdateCurrentReward can refresh the income alone.
 */
#include "ui/popups/worldmap/MapStageSelectElement.h"

#include "core/GameUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "stage/GameScene.h"
#include "ui/popups/worldmap/StageConcept.h"
#include "ui/widgets/CommonButton.h"

namespace qb {
namespace {

bool HasLogo(int stage) { return !TableManager::Stage_Base().Find(stage).PopupLogoImage.empty(); }

}  // namespace

QB_COMPONENT(MapStageSelectElement);

void MapStageSelectElement::ReadFields(Fields& fields) {
  fields.Require("button", button);
  fields.Require("logo", logo);
  fields.Require("nextObject", nextObject);
  fields.Require("currentObject", currentObject);
  fields.Require("priceText", priceText);
  fields.Require("priceIconObject", priceIconObject);
  fields.Require("location", location);
  fields.Require("mapImage", mapImage);
  fields.Require("pointObject", pointObject);
}

void MapStageSelectElement::SetMapElementInfo(int selectOrder, int stageindex, Callback cb) {
  UserData& user = *UserData::Instance();
  // Asked first, because the first yes records the current stage as opened.
  const bool canOpenNext = user.IsNextStageEnabled();
  const bool opened = user.IsOpenStage(selectOrder);
  // With the player on stage 3, an unopened stage 4 is in reach if it has a logo, while stage 5 is
  // not.
  const bool isInReach = stageindex > 0 && selectOrder <= stageindex + 1 && HasLogo(selectOrder);
  // Set before the early return, because the map also calls UpdateCurrentReward on hidden
  // elements.
  _selectOrder = selectOrder;
  GetNode().SetActive((opened || isInReach) && (stageindex <= 0 || HasLogo(stageindex)));
  if (!GetNode().IsActiveSelf()) return;

  logo->sprite = LoadStageLogo(selectOrder);
  const std::string& color = TableManager::Stage_Base().Find(selectOrder).Color2;
  // The table's colour comes without the "#". One that cannot be parsed leaves the image's colour
  // as it is.
  mapImage->color = Color::Parse("#" + color).value_or(mapImage->color);
  location->SetActive(opened && selectOrder == stageindex);
  // `opened` is captured as drawn, so a tap reports the state of the last layout, and the element
  // must be laid out again once its stage opens.
  button->SetListener(this, [=, cb = std::move(cb)] { cb(selectOrder, opened); });
  SetInfoUI();
  UpdateCurrentReward();

  logo->GetNode().SetActive(opened);
  currentObject->SetActive(opened);
  nextObject->SetActive(!opened);
  pointObject->SetActive(!opened && canOpenNext);
}

void MapStageSelectElement::SetInfoUI() { priceIconObject->SetActive(true); }

void MapStageSelectElement::UpdateCurrentReward() {
  priceText->SetText(
      GameUtil::ConvertNumberToShort(GameScene::GetOfflineReward(_selectOrder, 0, 0)));
}

}  // namespace qb
