/*
 * Ties an icon and a number to one kind of goods in the player's save. SetGoods moves the
 * subscription from the old kind to the new one, and each change then arrives in OnGoodsChanged,
 * which rewrites the number and makes the icon jump.
 */
#include "ui/widgets/GoodsElement.h"

#include "core/GameUtil.h"
#include "core/ResourcesLoader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"
#include "ui/GroupedNumber.h"

namespace qb {
namespace {

// The icon gives a little jump whenever the amount changes.
constexpr float kGoodsBumpScale = 1.16f;
constexpr float kGoodsBumpSeconds = 0.18f;

}  // namespace

QB_COMPONENT(GoodsElement);

void GoodsElement::ReadFields(Fields& fields) {
  fields.Require("goodsIcon", goodsIcon);
  fields.Require("goodsText", goodsText);
}

void GoodsElement::SetGoods(GoodsType goodsType) {
  UserData& user = *UserData::Instance();
  // The old subscription must go first, or the label would go on showing changes of both kinds.
  // None means that nothing is subscribed.
  if (_currentGoodsType != GoodsType::None) {
    user.RemoveGoodsChangeCallback(_currentGoodsType, this, &GoodsElement::OnGoodsChanged);
  }
  _currentGoodsType = goodsType;
  goodsIcon->sprite = ResourcesLoader::LoadGoodsSprite(goodsType);
  if (goodsType != GoodsType::None) {
    user.AddGoodsChangeCallback(goodsType, this, &GoodsElement::OnGoodsChanged, true);
  }
}

void GoodsElement::OnGoodsChanged(const BigInt& amount) {
  SetValue(amount);
  Node& icon = GoodsTransform();
  // The number is already up to date here, so only the jump is left out. Changes in quick
  // succession share one jump instead of restarting it.
  if (!IsActiveAndEnabled() || Tween::IsTweening(icon)) return;
  // The icon grows to 1.16 at once and shrinks back to 1 over 0.18 seconds.
  icon.SetLocalScale(kGoodsBumpScale);
  Tween::Scale(icon, 1, kGoodsBumpSeconds);
}

void GoodsElement::SetValue(const BigInt& itemValue) {
  goodsText->SetText(GameUtil::ConvertNumberToShort(itemValue));
}

// An int has no fraction, so the two zeros are fixed text.
void GoodsElement::SetValue(int itemValue) { goodsText->SetText(GroupedNumber(itemValue) + ".00"); }

Node& GoodsElement::GoodsTransform() const { return goodsIcon->GetNode(); }

}  // namespace qb
