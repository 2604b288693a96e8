/*
 * Shows one buff before and after its next level and buys that level on a tap. SetBuffData caches
 * the buff's table on the first call and reads the saved level on each one; ShowElement then draws
 * the row and subscribes OnMoneyChanged, which decides how the button looks. OnClickUpgrade pays,
 * moves _currentLevel on and draws again.
 */
#include "ui/popups/upgrades/UpgradeMartElement.h"

#include <fmt/core.h>

#include "core/GameUtil.h"
#include "core/ResourcesLoader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "tables/TableManager.h"
#include "ui/Icons.h"
#include "ui/widgets/CommonButton.h"

namespace qb {

QB_COMPONENT(UpgradeMartElement);

void UpgradeMartElement::ReadFields(Fields& fields) {
  fields.Require("upgradeButton", upgradeButton);
  fields.Require("nextArrow", nextArrow);
  fields.Require("buffIcon", buffIcon);
  fields.Require("buffLevelText", buffLevelText);
  fields.Require("buffDiscriptionText", buffDiscriptionText);
  fields.Require("buffBeforeText", buffBeforeText);
  fields.Require("buffAfterText", buffAfterText);
}

void UpgradeMartElement::OnDisable() {
  // Before the first SetBuffData there is no subscription to remove. After a disable, the next
  // ShowElement subscribes again.
  if (!_isInit) return;
  UserData::Instance()->RemoveGoodsChangeCallback(GoodsType::Money, this,
                                                  &UpgradeMartElement::OnMoneyChanged);
}

void UpgradeMartElement::SetBuffData(int buffIndex, Callback cb) {
  // std::exchange returns the old flag, so this block runs once. Later calls should name the same
  // buff, since the level is read for the argument while the table stays that of the first call.
  if (!std::exchange(_isInit, true)) {
    upgradeCallback = std::move(cb);
    _cachedBuffData = TableManager::Buff().Find(buffIndex);
    _cachedUpgradeTables = TableManager::Upgrade().GetBuffList(buffIndex);
    buffIcon->sprite = LoadIcon(_cachedBuffData.Icon);
    upgradeButton->SetListener(this, &UpgradeMartElement::OnClickUpgrade);
  }
  const UserData& user = *UserData::Instance();
  // The level on sale is one above the bought one: with 2 bought, RowOf(3) is the offer and
  // RowOf(2) the present value.
  _currentLevel = user.GetUserUpgradeLevel(buffIndex, user.currentStageIndex) + 1;
  ShowElement();
}

Table_Upgrade_Data UpgradeMartElement::RowOf(int level) const {
  // The bounds check lets ShowElement ask for the next row even at the maximum, where
  // _currentLevel lies just past the end.
  const bool exists = level >= 0 && level < static_cast<int>(_cachedUpgradeTables.size());
  return exists ? _cachedUpgradeTables[level] : Table_Upgrade_Data{};
}

void UpgradeMartElement::ShowElement() {
  const Table_Upgrade_Data next = RowOf(_currentLevel);
  buffDiscriptionText->SetText(GameUtil::GetDes(_cachedBuffData.Name));
  buffBeforeText->SetText(_cachedBuffData.GetBuffedString(RowOf(_currentLevel - 1).Value));
  nextArrow->SetActive(!IsMax());
  buffLevelText->SetText(IsMax() ? "MAX" : fmt::format("Lv.{}", _currentLevel));
  buffAfterText->SetText(IsMax() ? "" : _cachedBuffData.GetBuffedString(next.Value));
  upgradeButton->buttonText->SetText(IsMax() ? "MAX"
                                             : GameUtil::ConvertNumberToShort(next.BuyPrice));
  upgradeButton->buttonIcon->sprite = ResourcesLoader::LoadGoodsSprite(GoodsType::Money);
  upgradeButton->buttonIcon->GetNode().SetActive(!IsMax());
  UserData::Instance()->AddGoodsChangeCallback(GoodsType::Money, this,
                                               &UpgradeMartElement::OnMoneyChanged, true);
}

void UpgradeMartElement::OnMoneyChanged(const BigInt& money) {
  // At the maximum RowOf yields a price of zero, which would always seem affordable, so IsMax is
  // tested separately below.
  const bool isAffordable = money >= RowOf(_currentLevel).BuyPrice;
  upgradeButton->LookAvailable(!IsMax() && isAffordable);
  if (!IsMax() && !isAffordable) upgradeButton->SetAlertText();
}

void UpgradeMartElement::OnClickUpgrade() {
  // Runs before any payment, so it also hears of taps that buy nothing, and it gets the level that
  // was on sale at the tap.
  if (upgradeCallback) upgradeCallback(_cachedBuffData.Index, _currentLevel);
  UserData& user = *UserData::Instance();
  // The payment itself decides, not the look of the button. When AddGoods refuses, neither the
  // saved level nor the row changes.
  if (IsMax() || !user.AddGoods(GoodsType::Money, -RowOf(_currentLevel).BuyPrice, true)) return;

  user.AddUpgradeLevel(_cachedBuffData.Index, user.currentStageIndex);
  ++_currentLevel;
  ShowElement();
}

}  // namespace qb
