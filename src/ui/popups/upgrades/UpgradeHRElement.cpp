/*
 * Sells the next level of a buff, for money or for a number of advertisements. SetUpgradeData
 * finds the bought level and stores the one on sale in _offer, which both ways of paying read.
 * Money arrives through OnPaid and advertisements through WatchAdvertisement; both end in
 * GainLevel, which saves the level and reports it, so that the screen can lay the row out with the
 * next offer.
 */
#include "ui/popups/upgrades/UpgradeHRElement.h"

#include <fmt/core.h>

#include "core/GameUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "services/AdService.h"
#include "services/EventLog.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager.h"

namespace qb {

QB_COMPONENT(UpgradeHRElement);

void UpgradeHRElement::ReadFields(Fields& fields) {
  UpgradeRow::ReadFields(fields);
  fields.Require("upgradeAdsButton", upgradeAdsButton);
  fields.Require("nowText", nowText);
  fields.Require("nextArrow", nextArrow);
  fields.Require("nextText", nextText);
}

void UpgradeHRElement::SetUpgradeData(const std::vector<Table_Upgrade_Data>& data,
                                      UpdateCallback updatecb) {
  const UserData& user = *UserData::Instance();
  // The buff is taken from the first row, so `data` must not be empty.
  const int buffIndex = data.front().BuffIndex;
  const Table_Buff_Data& buff = TableManager::Buff().Find(buffIndex);
  const int lastLevel = static_cast<int>(data.size());
  // The clamp keeps the indexing below within the table: a saved level of 12 on a buff with 10
  // levels counts as 10 and shows as the maximum.
  const int level =
      std::clamp(user.GetUserUpgradeLevel(buffIndex, user.currentStageIndex), 0, lastLevel);
  _updateCallback = std::move(updatecb);
  ShowLine(buff.Icon, buff.Name, level, lastLevel);
  ShowEffect(data, level);

  if (level == lastLevel) {
    ShowMax(*upgradeMoneyButton);
    ShowMax(*upgradeAdsButton);
    return;
  }
  // Rows count from 0 and levels from 1. With 2 levels bought, data[2] is on sale as level 3.
  _offer = {data[level], buff.BuffGroup, level + 1};
  OfferForMoney(_offer.data.BuyPrice);
  OfferForAdvertisements();
}

// The effect of the bought level and of the next, as far as there are such.
void UpgradeHRElement::ShowEffect(const std::vector<Table_Upgrade_Data>& data, size_t level) const {
  const Table_Buff_Data& buff = TableManager::Buff().Find(data.front().BuffIndex);
  const bool hasNow = level > 0;
  const bool hasNext = level < data.size();
  // At level 3 of 5, data[2] is the present effect and data[3] the next. Level 0 has only a next
  // one and level 5 only a present one, and then the arrow goes too.
  if (hasNow) nowText->SetText(buff.GetBuffedString(data[level - 1].Value));
  if (hasNext) nextText->SetText(buff.GetBuffedString(data[level].Value));
  nowText->GetNode().SetActive(hasNow);
  nextText->GetNode().SetActive(hasNext);
  nextArrow->SetActive(hasNow && hasNext);
}

void UpgradeHRElement::OfferForAdvertisements() {
  const int needed = _offer.data.BuyPriceAD;
  const int watched = UserData::Instance()->GetUpgradeAdsCount(_offer.data.Index);
  // The first number is what remains: 3 needed and 1 watched reads "2/3".
  upgradeAdsButton->buttonText->SetText(fmt::format("{}/{}", needed - watched, needed));
  upgradeAdsButton->SetListener(this, &UpgradeHRElement::WatchAdvertisement, true);
  upgradeAdsButton->LookAvailable(true);
}

void UpgradeHRElement::WatchAdvertisement() {
  // Built at the tap, before the advertisement starts, so the log describes the offer and the skip
  // state of that moment.
  const EventParameters parameters = GetUpgradeLogParam(true, _offer.group, _offer.level);
  const auto count = [this, offer = _offer, parameters] {
    UserData& user = *UserData::Instance();
    // The level may have been bought with money while the advertisement loaded.
    if (user.GetUserUpgradeLevel(offer.data.BuffIndex, offer.data.Stage) >= offer.level) return;

    // True means that the advertisements now suffice for the level. Otherwise the report of
    // failure still makes the screen redraw the counter.
    if (user.AddUpgradeAdsCount(offer.data.Index)) return GainLevel(offer, parameters);
    Report(false, offer);
  };
  AdService::Instance()->ShowRewardedAd(GameUtil::GetADLogTypeByBuffGroup(_offer.group, false),
                                        WhileAlive(this, count), {}, false, _offer.level);
}

void UpgradeHRElement::OnPaid() {
  // GainLevel takes the offer by reference, and its report can lay the row out again, which
  // overwrites _offer. The temporary copy keeps the bought level unchanged until the call is over.
  GainLevel(Offer(_offer), GetUpgradeLogParam(false, _offer.group, _offer.level));
}

void UpgradeHRElement::GainLevel(const Offer& offer, const EventParameters& parameters) {
  // Saved before the report, because the layout that follows reads the level back from UserData.
  UserData::Instance()->AddUpgradeLevel(offer.data.BuffIndex, offer.data.Stage);
  Celebrate();
  Report(true, offer);
  EventLog::LogGameEvent("m_upgrade_unit", parameters);
  TutorialManager::Instance()->ClearTutorialUI();
}

// It calls a copy, because the callback lays the row out again and so replaces itself.
void UpgradeHRElement::Report(bool success, const Offer& offer) const {
  if (const UpdateCallback callback = _updateCallback) callback(success, offer.data);
}

EventParameters UpgradeHRElement::GetUpgradeLogParam(bool isAD, E_BuffGroup buffGroup,
                                                     int buffLevel) {
  return {{"spend", isAD ? "ad" : "money"},
          {"skip", isAD ? AdService::Instance()->GetRewardADSkipLogStr() : "null"},
          {"upgrade", EventLog::ReasonName(GameUtil::GetADLogTypeByBuffGroup(buffGroup, false))},
          {"level", std::to_string(buffLevel)}};
}

}  // namespace qb
