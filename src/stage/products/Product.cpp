/*
 * Gives pooled objects an identity and takes it away again. A spawn fetches an object, resets its
 * transform, and passes through Become, which clears what the last use left, before the sprite is
 * shown. Kill picks the pool by productIndex, so that field must match the prefab for as long as
 * the product is in use.
 */
#include "stage/products/Product.h"

#include "core/GameConfig.h"
#include "core/GameUtil.h"
#include "core/PrefabManager.h"
#include "core/ResourcesLoader.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "save/UserData.h"

namespace qb {
namespace {

Product& TakeProduct(Node& parent) {
  const Ref<Product> product =
      PrefabManager::Instance()->GetPrefab<Product>(PrefabManager::KEY_Product, parent);
  product->GetNode().SetLocalPosition(Vec3(0));
  product->GetNode().SetLocalScale(1);
  return *product;
}

}  // namespace

QB_COMPONENT(Product);
QB_COMPONENT(Trash);

Product& Product::Spawn(int kind, Node& parent) {
  Product& product = TakeProduct(parent);
  product.SetProducts(kind);
  return product;
}

Product& Product::SpawnBill(const BigInt& value, Node& parent) {
  Product& bill = TakeProduct(parent);
  bill.SetProductMoney();
  // Set after SetProductMoney, because Become clears the price.
  bill.price = value;
  return bill;
}

void Product::ReadFields(Fields& fields) {
  fields.Read("graphic", graphic);
  fields.Read("sortingGroup", sortingGroup);
}

void Product::Init() {
  if (!sortingGroup) sortingGroup = GetNode().GetComponent<SortingGroup>();
}

void Product::SetProducts(int index) {
  Become(index);
  ShowSprite(GameUtil::GetProductPath(index, UserData::Instance()->currentStageIndex, false));
}

void Product::SetProductMoney() {
  Become(GameConfig::MoneyIndex);
  ShowSprite("Money_02");
}

void Product::SetDonutsBox() { Become(GameConfig::PizzaPackageIndex); }

void Product::Become(int kind) {
  // A tween left from the last use is finished before the new state is written, so that its end
  // cannot act on the product in its new role.
  Tween::CompleteAll(GetNode());
  productIndex = kind;
  price = 0;
  if (sortingGroup) sortingGroup->sortingOrder = 0;
  GetNode().SetActive(true);
}

void Product::ShowSprite(std::string_view spriteName) {
  if (!graphic) return;
  graphic->sprite = ResourcesLoader::LoadAtlasSprite(ResourcesLoader::Atlas_Product, spriteName);
  // A fade runs on the graphic and not on the node, so Become does not end it. It is removed
  // before the alpha is restored, or it would go on dimming the new sprite.
  Tween::KillAll(*graphic);
  graphic->color.a = 1;
}

void Product::Kill() {
  // Finishing the tweens first lets a flight to a stack land and be counted before the object is
  // gone. The graphic is shown again for whoever takes it next.
  Tween::CompleteAll(GetNode());
  EnableGraphic(true);
  const bool isBox = productIndex == GameConfig::PizzaPackageIndex;
  PrefabManager::Instance()->KillPrefab(
      isBox ? PrefabManager::KEY_PackageBox : PrefabManager::KEY_Product, &GetNode());
}

SpriteRenderer* Product::Graphic() const { return graphic; }

void Product::EnableGraphic(bool isShown) {
  if (graphic) graphic->SetEnabled(isShown);
}

void Product::UpdateSortingLayer() {
  if (!sortingGroup) return;
  sortingGroup->sortingOrder = GameUtil::GetSortingOrder(GetNode().Position().y + 0.5f);
}

}  // namespace qb
