/*
 * Runs one advertisement pad from offer to reward. ShowBuffArea binds it to a group and its HUD
 * button and starts the countdown in co_ActiveBuff. Standing on the pad or pressing the button
 * asks for the popup, whose answer leads through WatchAdvertisement to Grant, and that pays out
 * and ends the offer. Through buffActiveCB the area reports how long the group has to wait. The
 * callbacks for the button, the popup and the advertisement are wrapped in WhileAlive, as they can
 * come long after they were handed over.
 */
#include "stage/buffs/BuffArea.h"

#include <cmath>

#include "characters/Player.h"
#include "characters/PlayerAI.h"
#include "core/EffectManager.h"
#include "core/GameUtil.h"
#include "core/ResourcesLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "save/UserData.h"
#include "services/AdService.h"
#include "services/EventLog.h"
#include "stage/GameScene.h"
#include "stage/StageObject.h"
#include "stage/triggers/ColliderTrigger.h"
#include "tables/TableManager.h"
#include "ui/hud/ADBuffButton.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace qb {

QB_COMPONENT(BuffArea);

void BuffArea::ReadFields(Fields& fields) {
  fields.Require("buffObject", buffObject);
  fields.Require("iconSprite", iconSprite);
  fields.Read("buffTrigger", buffTrigger);
  fields.Read("productThreshold", productThreshold);
}

ADBuffButton* BuffArea::AdBuffButton() const { return adBuffButton; }

// Judged by the HUD button and not by the pad. An area that has not been given a button is not
// offering.
bool BuffArea::IsOffering() const { return adBuffButton && adBuffButton->GetNode().IsActiveSelf(); }

void BuffArea::InitBuff(E_BuffGroup buff) {
  SetGroup(buff);
  const auto onEnter = [this] {
    // Read once on entry, so a change of auto-play during the stay does not alter how that stay is
    // treated.
    _isPassingThrough = GameScene::Instance()->player->GetPlayerAI().IsRunning();
  };
  _spot.Attach(buffTrigger, {.onEnter = onEnter,
                             .onStand = [this] { Linger(); },
                             .onExit = [this] { isBuffOpen = false; }});
  ActiveBuffObject(false);
}

void BuffArea::SetGroup(E_BuffGroup buff) {
  buffType = buff;
  const std::string& icon = TableManager::RewardAD().FindBuff(buff).Image;
  // A row without an image leaves the sprite as it was.
  if (icon.empty()) return;
  iconSprite->sprite = ResourcesLoader::LoadAtlasSprite(ResourcesLoader::Atlas_UI_Icon, icon);
}

void BuffArea::ShowBuffArea(E_BuffGroup buff) {
  isBuffOpen = false;
  SetGroup(buff);
  adBuffButton = UIManager::Instance()->GetBuffButton(buff);
  const auto onPress = [this] {
    RequestPopup();
    // RequestPopup has just set this. A press is not a stay on the pad, so it must not use up the
    // popup of one.
    isBuffOpen = false;
  };
  if (adBuffButton) adBuffButton->ActiveBuffTimer(buff, WhileAlive(this, onPress));
  ActiveBuff(buff != E_BuffGroup::None);
}

void BuffArea::ActiveBuff(bool active) {
  if (!active) return ActiveBuffObject(false);
  // An earlier countdown would otherwise run on and hide the new offer too soon.
  co_activeBuff.Stop();
  co_activeBuff = StartRoutine(co_ActiveBuff());
}

Routine BuffArea::co_ActiveBuff() {
  const Table_Config_Setting& settings = TableManager::Config_Setting();
  ActiveBuffObject(true);
  // The wait is reported at the start, but BuffOffers counts it down only while the area is not
  // offering, so in effect it begins when the offer ends.
  buffActiveCB.Raise(buffType, std::trunc(settings.RewardAdCoolTime));
  for (int secondsLeft = static_cast<int>(settings.RewardAdKeepTime); secondsLeft > 0;) {
    co_await Seconds{1};
    --secondsLeft;
    if (adBuffButton) adBuffButton->SetBuffGuegeTimer(secondsLeft);
  }
  ActiveBuffObject(false);
}

void BuffArea::ActiveBuffObject(bool isactive) {
  buffObject->SetActive(isactive);
  if (adBuffButton) adBuffButton->DeActiveBuffTimer(isactive);
  // Ends the countdown when the offer is over early; co_ActiveBuff also gets here itself, as its
  // last step.
  if (!isactive) co_activeBuff.Stop();
}

// Only the first visit has to linger.
void BuffArea::Linger() {
  // isBuffOpen holds until the cat leaves, the button is pressed or a new offer starts, so one
  // stay does not ask again and again.
  if (_isPassingThrough || isBuffOpen || _spot.elapsed < productThreshold) return;
  productThreshold = 0;
  RequestPopup();
}

void BuffArea::RequestPopup() {
  isBuffOpen = true;
  PopupManager::Instance()->ShowAdReward(
      buffType, TableManager::RewardAD().FindBuff(buffType),
      WhileAlive(this, [this](E_BuffGroup group) { WatchAdvertisement(group); }), {});
}

void BuffArea::WatchAdvertisement(E_BuffGroup group) {
  if (group == E_BuffGroup::None) return;

  AdService& ads = *AdService::Instance();
  const ADRewardLogType reason = GameUtil::GetADLogTypeByBuffGroup(group, true);
  const EventParameters parameters{{"skip", ads.GetRewardADSkipLogStr()},
                                   {"buff", EventLog::ReasonName(reason)}};
  // The group and the parameters are captured by value, since the callback can run after this call
  // has returned.
  ads.ShowRewardedAd(reason, WhileAlive(this, [=, this] { Grant(group, parameters); }),
                     WhileAlive(this, [this] { ActiveBuffObject(false); }), true);
}

void BuffArea::Grant(E_BuffGroup group, const EventParameters& parameters) {
  EffectManager::Instance()->ShowVFX(VFX_Type::VFX_Spawn_NPC, GetNode().Position2D());
  const Table_RewardAD_Data& offer = TableManager::RewardAD().FindBuff(group);
  if (offer.RewardType == E_Reward::Buff) {
    UserData::Instance()->AddAdsBuff(group, offer.RewardValue);
  } else {
    GrantMoney();
  }

  co_buffTimer.Stop();
  co_buffTimer = StartRoutine(co_BuffTimer(offer.RewardTime, group));
  ActiveBuffObject(false);
  EventLog::LogGameEvent("m_buff_gain", parameters);
  // Replaces the wait reported when the offer began. A cool time of 60 and a reward of 120 seconds
  // make 180, so the cool time follows the boost.
  buffActiveCB.Raise(group, TableManager::Config_Setting().RewardAdCoolTime +
                                static_cast<float>(offer.RewardTime));
}

BigInt BuffArea::MoneyOnOffer() {
  const int limit = TableManager::Config_Setting().MaxRewardADMoney;
  const BigInt cost = UserData::Instance()->UserStageData().GetFacilityCost(
      GameScene::Instance()->currentStage->GetLatetsUnlockLevel());
  // With a limit of 1000, a cost of 400 pays 400 and one of 1500 pays 1000. A cost of 0 pays the
  // full 1000 too.
  return cost <= 0 || cost > limit ? BigInt(limit) : cost;
}

void BuffArea::GrantMoney() {
  UserData::Instance()->AddGoods(GoodsType::Money, MoneyOnOffer(), true);
  EffectManager::Instance()->EarnGoodsEffect(GoodsType::Money, 10, GetNode());
}

Routine BuffArea::co_BuffTimer(int seconds, E_BuffGroup group) {
  // A reward time of 60 takes the boost away after 61 seconds.
  co_await Seconds{static_cast<float>(seconds) + 1};
  UserData::Instance()->RemoveBoostBuff(group);
}

}  // namespace qb
