/*
 * Fills a popup with the icon and amount of what a purchase lacks, and with texts that differ
 * between gems and other goods. The button only closes the popup here.
 */
#include "ui/popups/extras/PopupLackItem.h"

#include "core/GameUtil.h"
#include "core/ResourcesLoader.h"
#include "engine/base/Strings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "ui/widgets/CommonButton.h"

namespace qb {
namespace {

constexpr int kLackOfGemsText = 7015;
constexpr int kLackOfGemsButton = 7016;
constexpr int kLackOfGoodsText = 7024;
constexpr int kLackOfGoodsButton = 1056;

}  // namespace

QB_COMPONENT(PopupLackItem);

void PopupLackItem::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("lackIcon", lackIcon);
  fields.Require("lackAmountText", lackAmountText);
  fields.Require("moveShopButton", moveShopButton);
  fields.Require("lackInfoText", lackInfoText);
  fields.Require("lackButtonText", lackButtonText);
}

void PopupLackItem::InitializePopup() {
  // The flag is read before the base call, so initializing again adds no second listener.
  if (!isBaseInit) moveShopButton->AddListener(this, &PopupLackItem::OnClickClose);
  PopupBase::InitializePopup();
}

// A price of 500 against 320 in hand shows x180. The difference is not clamped, so call this only
// when the goods fall short.
void PopupLackItem::ShowLackItemPopup(GoodsType goodsType, const BigInt& consumeAmount) {
  ShowPopup();
  const int goods = static_cast<int>(goodsType);
  const BigInt missing = consumeAmount - UserData::Instance()->GetGoods(goodsType);
  lackIcon->sprite = ResourcesLoader::LoadItemSprite(goods);
  lackAmountText->SetText("x" + missing.get_str());

  const bool isGem = goodsType == GoodsType::Gem;
  lackButtonText->SetText(GameUtil::GetDes(isGem ? kLackOfGemsButton : kLackOfGoodsButton));
  // The number of the goods is also the index of their name, which fills the gap in the text.
  lackInfoText->SetText(
      isGem ? GameUtil::GetDes(kLackOfGemsText)
            : FillIn(GameUtil::GetDes(kLackOfGoodsText), {GameUtil::GetDes(goods)}));
}

}  // namespace qb
