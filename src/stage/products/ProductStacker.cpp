/*
 * Keeps a stack of products in columns and moves items between stacks. TryPop and
 * TryPopimmediately pull from another stack and TryPush gives to one; both ways end in Pop on the
 * giver and Push on the receiver. Push counts an item in tempProductCount at once, while
 * currentProductCount waits for Land, so the difference is what is still in flight. Pull and
 * TryPush each have a timer, which owners advance and a success sets back to 0. Changes to the
 * contents lead to a new layout and, for a player's stack, to a save.
 */
#include "stage/products/ProductStacker.h"

#include <algorithm>

#include "characters/ChaserRallyPoint.h"
#include "characters/Player.h"
#include "core/GameConfig.h"
#include "core/HapticManager.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "stage/products/Product.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

// Owners count in steps of 0.1 s, which never add up exactly.
bool IsCoolingDown(float current, float max) { return current <= max - 0.01f; }

void SoundInHand(SFXType sound) {
  SoundManager::Instance()->PlaySFX(sound);
  HapticManager::Instance()->Vibrate_Pop();
}

bool Report(ProductStacker::Result result, const ProductStacker::ResultListener& listener) {
  if (listener) listener(result);
  return result == ProductStacker::Result::Success;
}

}  // namespace

QB_COMPONENT(ProductStacker);

void ProductStacker::ReadFields(Fields& fields) {
  fields.Require("productParents", productParents);
  // The place of an item is found by dividing by the number of columns, so there must be one.
  if (productParents.empty()) fields.Fail("needs at least one column");
  fields.Read("productHeight", productHeight);
  fields.Read("maxProductCount", maxProductCount);
  fields.Read("maxStackObject", maxStackObject);
  fields.Read("staffRallyPoint", staffRallyPoint);
  fields.Read("itemStackSortingGroup", itemStackSortingGroup);
}

void ProductStacker::Init(int productIndex, Animator* animator, bool isCounter) {
  // Being a counter and the height are settled by the first call only, in this order, because the
  // default height depends on _isCounter. Later calls change the kind and the animator and empty
  // the stack.
  if (!std::exchange(_isInit, true)) {
    _isCounter = isCounter;
    SetProductHeight(productIndex);
    maxCooltime = Table_Config_Setting::Time_Product_Stack_Cooltime;
  }
  // Listeners are dropped on each Init, so they have to be added after it.
  pushCB.Clear();
  popCB.Clear();
  Kill();
  CurrentProductIndex = productIndex;
  parentAnimator = animator;
}

void ProductStacker::Kill() {
  // The items are gathered from the columns and not from _stackProducts, which can lack those in
  // flight. They are listed before any is killed, as killing may change the children being walked.
  std::vector<Product*> items;
  for (const Node* column : productParents) {
    for (Product* item : column->GetComponentsInChildren<Product>()) items.push_back(item);
  }
  // A landing lays the whole stack out again, so all must have landed before any goes.
  for (Product* item : items) Tween::CompleteAll(item->GetNode());
  for (Product* item : items) item->Kill();

  _stackProducts.clear();
  tempProductCount = 0;
  currentProductCount = 0;
  SortStacks();
  SetMaxCount();
  OnContentsChange();
}

bool ProductStacker::TryPop(ProductStacker* source, const ResultListener& listener) {
  // The height follows the giver's kind before the item is placed. TryPopimmediately leaves the
  // height alone and skips the flight.
  if (source) SetProductHeight(source->CurrentProductIndex);
  return Report(Pull(source, true), listener);
}

bool ProductStacker::TryPopimmediately(ProductStacker* source, const ResultListener& listener) {
  return Report(Pull(source, false), listener);
}

// All refusals come before Pop, so that an item does not leave its source without a place to go.
// Empty also stands for a full receiver, and Fail for a missing source.
ProductStacker::Result ProductStacker::Pull(ProductStacker* source, bool isTween) {
  if (!source) return Result::Fail;
  if (IsMax() || !source->CanPop(CurrentProductIndex)) return Result::Empty;
  if (IsCoolingDown(currentPushCooltime, maxCooltime)) return Result::CoolTimeLeft;
  if (!Push(source->Pop(CurrentProductIndex, true), isTween, false)) return Result::Empty;

  currentPushCooltime = 0;
  SetMaxCount();
  return Result::Success;
}

bool ProductStacker::TryPush(ProductStacker* target, bool isJump) {
  if (!target || !CanPop(target->CurrentProductIndex) || target->IsMax()) return false;
  if (IsCoolingDown(currentPopCooltime, maxCooltime)) return false;
  // A target whose kind is 0 or less takes the top item, whatever it is.
  if (!target->Push(Pop(target->CurrentProductIndex, true), true, isJump)) return false;

  currentPopCooltime = 0;
  return true;
}

bool ProductStacker::TryPush(const std::vector<Ref<ProductStacker>>& targets) {
  bool hasGiven = false;
  // Each target is tried in turn, but a success restarts the cooldown, so with a cooldown of 0.01
  // s or more one call gives away one item at most.
  for (ProductStacker* target : targets) hasGiven |= TryPush(target, false);
  return hasGiven;
}

bool ProductStacker::Push(Product* product, bool isTween, bool isJump) {
  if (!product) return false;
  if (isTween && IsPlayerStacker()) {
    const bool isDrink = product->productIndex == GameConfig::CokeIndex;
    SoundInHand(isDrink ? SFXType::SFX_Player_Stack_DonutBox : SFXType::SFX_Player_Stack);
  }
  ++tempProductCount;

  // An item that is still flying to another stack lands there first, so that its counts add up.
  Node& node = product->GetNode();
  Tween::CompleteAll(node);
  node.SetParent(GetStackParentTransform(currentProductCount));
  node.SetLocalRotation(0);
  node.SetLocalScale(1);
  node.SetActive(true);

  // In this mode the item joins the list at take-off and not in Land, so the list can be longer
  // than currentProductCount until it lands.
  if (isScale) {
    _stackProducts.emplace_back(product);
    OnContentsChange();
    Tween::Scale(node, Table_Config_Setting::Const_Product_Scale_Pop, GetScaleDuration())
        .OnComplete(&node, [&node] { node.SetLocalScale(1); });
  }

  // Read after CompleteAll, which can change the count. Items in flight together aim at the same
  // place, and the layout in Land puts them in order.
  const Vec3 slot = GetStackLocalPosition(currentProductCount);
  if (!isTween) {
    node.SetLocalPosition(slot);
    Land(*product);
    return true;
  }
  const float seconds = GetMoveDuration(product);
  const float height = TableManager::Config_Setting().StackParabola;
  const Tween flight = isJump ? Tween::LocalJump(node, slot, height, seconds)
                              : Tween::LocalMove(node, slot, seconds);
  flight.OnComplete(this, [this, product] { Land(*product); });
  return true;
}

void ProductStacker::Land(Product& product) {
  if (!isScale) {
    _stackProducts.emplace_back(&product);
    OnContentsChange();
  }
  ++currentProductCount;
  // On a counter only the new item needs placing: when the eighth lands, that is index 7.
  PlaceFrom(_isCounter ? currentProductCount - 1 : 0);
  SetMaxCount();
  // Raised last, so that listeners see the final counts and layout.
  pushCB.Raise(product.productIndex);
}

Product* ProductStacker::Pop(int productIndex, bool isTween) {
  const int index = IndexOfTop(productIndex);
  if (index < 0) return nullptr;
  if (isTween && IsPlayerStacker()) SoundInHand(SFXType::SFX_Product_Display);

  Product* product = _stackProducts[index];
  _stackProducts.erase(_stackProducts.begin() + index);
  --tempProductCount;
  --currentProductCount;
  OnContentsChange();
  // Items above the gap move down by one. If index 2 of five is taken from a counter, the former 3
  // and 4 are placed anew and the two below stay.
  PlaceFrom(_isCounter ? index : 0);
  SetMaxCount();
  // Listeners get the kind that was asked for, which is 0 or less when any item would do.
  popCB.Raise(productIndex);
  return product;
}

// Searches from the top down; 0 or less accepts any kind. With kinds 1, 2, 1 from the bottom,
// asking for 2 gives index 1 and asking for 3 gives -1, as does an empty stack.
int ProductStacker::IndexOfTop(int productIndex) const {
  int index = static_cast<int>(_stackProducts.size()) - 1;
  if (productIndex <= 0) return index;
  while (index >= 0 && _stackProducts[index]->productIndex != productIndex) --index;
  return index;
}

Product* ProductStacker::Peek(int productIndex) const {
  const int index = IndexOfTop(productIndex);
  return index < 0 ? nullptr : _stackProducts[index].Get();
}

bool ProductStacker::CanPop(int productIndex) const {
  return currentProductCount > 0 && (productIndex <= 0 || IndexOfTop(productIndex) >= 0);
}

bool ProductStacker::CanPush(int productIndex) const {
  return (CurrentProductIndex <= 0 || CurrentProductIndex == productIndex) && !IsMax();
}

bool ProductStacker::IsPlayerStacker() const { return currentPlayer; }

// The cat stores what its hands hold in the frame that changes it, so that a kill keeps it.
void ProductStacker::OnContentsChange() const {
  if (currentPlayer) currentPlayer->SaveStackList();
}

Node* ProductStacker::StaffRallyPoint() const { return staffRallyPoint; }

RallyPointDir ProductStacker::StaffRallyPointDirection() const { return FacingAt(staffRallyPoint); }

void ProductStacker::SortStacks() { PlaceFrom(0); }

// A counter's stack can be hundreds high, so there only the items above a change are placed anew.
void ProductStacker::PlaceFrom(int first) {
  // Items that are listed but still in flight are left out, so that the layout does not pull them
  // from their path.
  const int end = std::min(currentProductCount, static_cast<int>(_stackProducts.size()));
  for (int i = std::max(first, 0); i < end; ++i) {
    Product& product = *_stackProducts[i];
    product.GetNode().SetParent(GetStackParentTransform(i));
    product.GetNode().SetLocalPosition(GetStackLocalPosition(i));
    product.isMaxStack = GetIsOverMaxStack(i);
  }
  // Uses the count with items in flight, so the carrying pose begins as soon as one is on its way.
  if (parentAnimator) parentAnimator->SetLayerWeight(kCarryingLayer, tempProductCount > 0 ? 1 : 0);
}

void ProductStacker::SetMaxCount() {
  if (!maxStackObject) return;
  const bool isShown = maxProductCount > 0 && IsMax();
  maxStackObject->SetActive(isShown);
  // A full stack fills indexes 0 to maxProductCount - 1, so the marker sits in the next free
  // place.
  if (isShown) maxStackObject->SetLocalPosition(GetStackLocalPosition(maxProductCount));
}

void ProductStacker::SetProductHeight(int productIndex) {
  const Table_Config_Setting& settings = TableManager::Config_Setting();
  switch (productIndex) {
    case GameConfig::PizzaIndex: productHeight = settings.PizzaStackHigh; break;
    case GameConfig::CokeIndex: productHeight = settings.CokeStackHigh; break;
    case GameConfig::PizzaPackageIndex: productHeight = settings.BoxStackHigh; break;
    default:
      productHeight = _isCounter ? settings.Const_Product_Stack_Height_Counter
                                 : settings.Const_Product_Stack_Height;
  }
}

void ProductStacker::ChangeStackerSortGroup(bool isFront) {
  if (itemStackSortingGroup) itemStackSortingGroup->sortingOrder = isFront ? 3 : -1;
}

Node& ProductStacker::GetStackParentTransform(int order) const {
  // Items are dealt across the columns in turn. With three columns, order 7 goes to column 1 in
  // row 2, both counted from 0.
  return *productParents[std::max(order, 0) % ProductParentsCount()];
}

Vec3 ProductStacker::GetStackLocalPosition(int order) const {
  const int row = GetIsOverMaxStack(order) ? TableManager::Config_Setting().MoneyMaxStack
                                           : std::max(order, 0) / ProductParentsCount();
  return {0, productHeight * static_cast<float>(row), 0};
}

bool ProductStacker::GetIsOverMaxStack(int order) const {
  // With four columns and a limit of 10, order 43 is in row 10 and still within it; order 44 would
  // be in row 11, counts as over, and is drawn at row 10.
  return _isCounter && order / ProductParentsCount() > TableManager::Config_Setting().MoneyMaxStack;
}

float ProductStacker::GetScaleDuration() { return TableManager::Config_Setting().ProductScaleTime; }

float ProductStacker::GetMoveDuration(const Product* product) {
  const bool isBill = product && product->productIndex == GameConfig::MoneyIndex;
  // Bills get no flight time, so they reach their place on the stack without a visible move.
  return isBill ? 0 : TableManager::Config_Setting().ProductStackSpeed;
}

}  // namespace qb
