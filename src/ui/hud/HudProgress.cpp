/*
 * Shows how many of the stage's facility points the player has, and calls up the stage-clear popup
 * when the bar becomes full. Each call reads the points afresh from the save and the tables, so it
 * can be repeated at will; only _stageComplete is carried from one call to the next.
 */
#include "ui/hud/HudProgress.h"

#include "core/EffectManager.h"
#include "core/GameConfig.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "tables/TableManager.h"
#include "ui/Icons.h"
#include "ui/InterfaceSound.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/ShowShare.h"

namespace qb {
namespace {

constexpr int kFlyingStagePoints = 10;

}  // namespace

QB_COMPONENT(HudProgress);

void HudProgress::ReadFields(Fields& fields) {
  fields.Require("stageText", stageText);
  fields.Require("stageProgressText", stageProgressText);
  fields.Require("stageProgress", stageProgress);
  fields.Require("stageIcon", stageIcon);
}

void HudProgress::ShowProgressStage(bool effect, const Node* trans, bool isLoad) {
  UserData& user = *UserData::Instance();
  const int stage = user.currentStageIndex;
  const int total = TableManager::Stage().TotalFacilityPoint();
  const int owned = user.UserStageData().GetFacilityPoint(stage);

  stageIcon->sprite = LoadProductIcon(GameConfig::PizzaIndex);
  stageText->SetText(std::to_string(stage));
  ShowShare(*stageProgress, *stageProgressText, owned, total);

  // Without a node to fly from, both the flying points and their sound are left out.
  if (effect && trans) {
    EffectManager::Instance()->EarnGoodsEffect(GoodsType::StagePoint, kFlyingStagePoints, *trans,
                                               {}, &stageProgress->GetNode());
    PlayInterfaceSound(SFXType::SFX_StageProgress);
  }

  // Only the step from not full to full counts, so further calls with a full bar do not open the
  // popup again. A bar that is full on loading is noted here without a popup, and a later stage
  // with a bar that is not full resets the flag.
  const bool wasComplete = std::exchange(_stageComplete, stageProgress->Value() >= 1);
  if (_stageComplete && !wasComplete && !isLoad) StartRoutine(IStageCompleteProcess());
}

Routine HudProgress::IStageCompleteProcess() {
  // The popup opens a frame later, when the call that filled the bar has returned.
  co_await NextFrame{};
  PopupManager::Instance()->ShowStageClearPopup({});
}

}  // namespace qb
