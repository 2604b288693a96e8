#include "ui/bubbles/ProductBubbleElement.h"

#include <fmt/core.h>

#include "core/GameUtil.h"
#include "core/ResourcesLoader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/UserData.h"

namespace qb {

QB_COMPONENT(ProductBubbleElement);

void ProductBubbleElement::ReadFields(Fields& fields) {
  fields.Require("productIcon", productIcon);
  fields.Require("productCount", productCount);
}

void ProductBubbleElement::Init(int productIndex, int maxCount) {
  SetProductIndex(productIndex);
  SetMaxCount(maxCount);
  _currentProductIndex = productIndex;
  GetNode().SetActive(true);
}

void ProductBubbleElement::SetProductIndex(int index) {
  productIcon->sprite = ResourcesLoader::LoadAtlasSprite(
      ResourcesLoader::Atlas_UI_Icon,
      GameUtil::GetProductPath(index, UserData::Instance()->currentStageIndex, true));
}

void ProductBubbleElement::SetMaxCount(int maxCount) {
  _maxCount = maxCount;
  ChangeRemainCount(maxCount);
}

void ProductBubbleElement::ChangeCurrentCount(int current) {
  productCount->SetText(fmt::format("{} / {}", current, _maxCount));
}

}  // namespace qb
