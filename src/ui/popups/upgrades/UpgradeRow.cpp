/*
 * Draws the common part of an upgrade row and handles its money button. A derived row calls
 * ShowLine first and then either OfferForMoney or ShowMax; an accepted payment comes back to it
 * through OnPaid, where it raises the level and calls Celebrate.
 */
#include "ui/popups/upgrades/UpgradeRow.h"

#include "core/GameUtil.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "ui/Icons.h"

namespace qb {
namespace {

constexpr float kBurstDelay = 0.1f;

void ShowFirst(const std::vector<Ref<Node>>& marks, int count) {
  // The count drops by one per mark: with 2 of 4, the tests see 2, 1, 0 and -1, and only the first
  // two light up.
  for (Node* mark : marks) mark->SetActive(count-- > 0);
}

}  // namespace

void UpgradeRow::ReadFields(Fields& fields) {
  fields.Require("upgradeMoneyButton", upgradeMoneyButton);
  fields.Require("upgradeParticle", upgradeParticle);
  fields.Require("upgradeIcon", upgradeIcon);
  fields.Require("nameText", nameText);
  fields.Require("guageObject", guageObject);
  fields.Read("guageSockets", guageSockets);
}

void UpgradeRow::ShowLine(const std::string& icon, int name, int level, int lastLevel) {
  GetNode().SetActive(true);
  upgradeParticle->GetNode().SetActive(false);
  upgradeIcon->sprite = LoadIcon(icon);
  nameText->SetText(GameUtil::GetDes(name));
  ShowFirst(guageObject, level);
  ShowFirst(guageSockets, lastLevel);
}

void UpgradeRow::OfferForMoney(const BigInt& price) {
  const bool isAffordable = UserData::Instance()->GetGoods(GoodsType::Money) >= price;
  upgradeMoneyButton->buttonText->SetText(price.get_str());
  upgradeMoneyButton->LookAvailable(isAffordable);
  // A listener from an earlier layout would still sell at its old price, so it is removed.
  if (!isAffordable) return upgradeMoneyButton->RemoveAllListeners();

  upgradeMoneyButton->SetListener(this, [this, price] {
    // The price is captured by value, as the reference ends with this call. AddGoods has the last
    // word, because the money may have changed since the layout.
    if (UserData::Instance()->AddGoods(GoodsType::Money, -price, true)) OnPaid();
  });
}

void UpgradeRow::ShowMax(CommonButton& button) {
  button.buttonText->SetText("Max");
  button.RemoveAllListeners();
  button.LookAvailable(false);
}

void UpgradeRow::Celebrate() { StartRoutine(BurstSoon()); }

Routine UpgradeRow::BurstSoon() {
  co_await Seconds{kBurstDelay};
  InvokeParticle();
}

void UpgradeRow::InvokeParticle() {
  upgradeParticle->GetNode().SetActive(true);
  upgradeParticle->Play();
}

}  // namespace qb
