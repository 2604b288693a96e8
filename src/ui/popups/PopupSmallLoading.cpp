/*
 * Puts the icon of a randomly drawn product on the loading popup, taking the row from the product
 * table and the sprite from the product atlas.
 */
#include "ui/popups/PopupSmallLoading.h"

#include <iterator>

#include "core/ResourcesLoader.h"
#include "engine/base/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "tables/TableManager.h"

namespace qb {

QB_COMPONENT(PopupSmallLoading);

void PopupSmallLoading::ReadFields(Fields& fields) {
  PopupBase::ReadFields(fields);
  fields.Require("productImage", productImage);
}

// The last row is never drawn.
void PopupSmallLoading::RandomProduct() {
  const auto& products = TableManager::Product().mapTable;
  // An empty table gives -1 and a single row gives 0; both leave the image as it was. Five rows
  // give 4 as the upper end of the draw.
  const int choices = static_cast<int>(products.size()) - 1;
  if (choices < 1) return;

  const auto& [index, row] = *std::next(products.begin(), Random::Range(0, choices));
  productImage->sprite = ResourcesLoader::LoadAtlasSprite(ResourcesLoader::Atlas_Product, row.Icon);
}

}  // namespace qb
