/*
 * Decides what a tap on the auto-play button leads to, and runs the countdown of auto-play earned
 * by an advertisement. A tap switches auto-play for a player who owns it or still has rewarded
 * time; otherwise it opens the advertisement popup or a package offer, depending on the national
 * group. A watched advertisement turns auto-play on and starts a routine that counts the seconds
 * down and switches it off at the end. The on and off state itself is kept by the player's AI, so
 * it is asked each time, and the button's animation is set to follow it.
 */
#include "ui/hud/HudAutoPlay.h"

#include "characters/Player.h"
#include "characters/PlayerAI.h"
#include "core/GameUtil.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "services/EventLog.h"
#include "stage/GameScene.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/HudOffers.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace qb {
namespace {

// Auto-play is free on this stage.
constexpr int kFreeAutoPlayStage = 1;
// This national group earns it by advertisements; the others buy it.
constexpr int kRewardedAutoPlayGroup = 3;
constexpr int kAutoPlayOffText = 3141;

PlayerAI& ThePlayersAI() { return GameScene::Instance()->player->GetPlayerAI(); }

// Ownership is looked up per stage, so an item held for one stage says nothing about the next.
bool OwnsAutoPlay() {
  const int stage = UserData::Instance()->currentStageIndex;
  return stage == kFreeAutoPlayStage || TableManager::Item().HasItem(stage, E_Item::Auto);
}

// The running count lives in the log entry itself: the last entry is taken out, its "idx" is read,
// and a new one is logged with one more. An "idx" of 4 leads to 5; a missing or unreadable one
// counts as 0, so the tap is logged as 1.
void CountAutoPlayTap() {
  const std::string event = "m_click_auto";
  const std::optional<LogParams> last = UserData::Instance()->RemoveOnceOnlyLog(event);
  const std::string* lastCount = last ? FindLogParam(*last, "idx") : nullptr;
  const std::int64_t count = lastCount ? ParseNumber<int>(*lastCount).value_or(0) : 0;
  EventLog::LogGameEvent(event, {{"idx", std::to_string(count + 1)}}, true);
}

}  // namespace

QB_COMPONENT(HudAutoPlay);

void HudAutoPlay::ReadFields(Fields& fields) {
  fields.Require("autoPlayerAnimator", autoPlayerAnimator);
  fields.Require("playAutoTimer", playAutoTimer);
  fields.Require("playAutoTimerText", playAutoTimerText);
}

void HudAutoPlay::ToggleAutoPlayer() {
  const bool isRewarded = GameUtil::GetNationalGroupID() == kRewardedAutoPlayGroup;
  // In the last second of rewarded time a tap no longer switches, but asks for a new
  // advertisement.
  if (OwnsAutoPlay() || (isRewarded && _currentAutoTime > 1)) {
    AutoPlay();
  } else if (isRewarded) {
    PopupManager::Instance()->ShowAutoPlay(
        WhileAlive(this, [this](bool isWatched) { OnReward(isWatched); }));
  } else {
    GetNode().GetComponent<HudOffers>()->OfferAutoPlay();
  }
  CountAutoPlayTap();
}

void HudAutoPlay::AutoPlay() {
  PlayerAI& ai = ThePlayersAI();
  // A paused AI is set to off first, so that the switch below turns it on instead of off.
  if (ai.IsAutoPause()) ai.SetIsAuto(false);
  AutoPlay(!ai.IsAuto());
}

void HudAutoPlay::AutoPlay(bool isauto) {
  PlayerAI& ai = ThePlayersAI();
  ai.SetIsAuto(isauto);
  if (isauto) ai.UpdateAIInfo();
  PlayerAutoChange(isauto);
}

void HudAutoPlay::PlayerAutoChange(bool isAuto) {
  PlayerAutoButton(isAuto);
  // The toast appears only for switching off while the tutorial runs.
  if (!isAuto && TutorialManager::Instance()->IsTutoRunning()) {
    UIManager::Instance()->ShowToastMessage(GameUtil::GetDes(kAutoPlayOffText));
  }
}

void HudAutoPlay::PlayerAutoButton(bool play) { autoPlayerAnimator->SetBool("Play", play); }

void HudAutoPlay::HideTimer() { playAutoTimer->SetActive(false); }

void HudAutoPlay::OnReward(bool isWatched) {
  if (!isWatched) return;
  const PlayerAI& ai = ThePlayersAI();
  // AutoPlay() is a toggle, so it is called only when auto-play is off or paused; otherwise the
  // reward would switch it off.
  if (!ai.IsAuto() || ai.IsAutoPause()) AutoPlay();
  // Two countdowns would both take from _currentAutoTime and use it up twice as fast. The new one
  // starts from the full reward time, and what was left of the old one is not added.
  co_RewardTimer.Stop();
  co_RewardTimer = StartRoutine(co_AutoTimer(TableManager::Config_Setting().AutoRewardTime));
}

Routine HudAutoPlay::co_AutoTimer(float timer) {
  playAutoTimer->SetActive(true);
  _currentAutoTime = timer;
  // The label drops fractions: a timer of 2.5 shows 2, 1 and 0, and ends after three waits.
  while (_currentAutoTime > 0) {
    playAutoTimerText->SetText(
        GameUtil::ConvertTimeToSimple(static_cast<std::int64_t>(_currentAutoTime), 2));
    co_await Seconds{1};
    _currentAutoTime -= 1;
  }
  HideTimer();
  // A player who came to own auto-play during the countdown keeps it running.
  if (!OwnsAutoPlay()) AutoPlay(false);
}

}  // namespace qb
