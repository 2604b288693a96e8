#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace qb {

class Animator;
class Player;
class Product;
class SortingGroup;
class Staff;
enum class RallyPointDir : std::int32_t;

inline constexpr int kAnyKind = -1;

// A pile of products or bills, and the only way in which they change hands: one stack pulls from
// another (TryPop) or gives to another (TryPush). A stack does nothing by itself; its owner asks
// for the transfers and counts up the cool-downs. A kind of 0 or less means any kind.
class ProductStacker : public Component {
 public:
  enum class Result { Success, Fail, Empty, CoolTimeLeft };
  using ResultListener = std::function<void(Result result)>;

  // Of its owner's animator.
  static constexpr int kCarryingLayer = 1;

  void ReadFields(Fields& fields) override;

  // Empties the stack and drops its listeners. Layer 1 of the animator shows a cat carrying. A
  // counter stack is drawn only up to a height.
  void Init(int productIndex, Animator* animator = nullptr, bool isCounter = false);
  // Returns every item to its pool.
  void Kill();

  // Pulls one item from the source.
  bool TryPop(ProductStacker* source, const ResultListener& listener = {});
  bool TryPopimmediately(ProductStacker* source, const ResultListener& listener = {});
  // Gives one item to the target, or to the first of the targets that takes one.
  bool TryPush(ProductStacker* target, bool isJump);
  bool TryPush(const std::vector<Ref<ProductStacker>>& targets);

  // These two check neither room nor cool-down; they are for whoever makes or uses up products.
  bool Push(Product* product, bool isTween, bool isJump);
  Product* Pop(int productIndex, bool isTween);

  Product* Peek(int productIndex) const;
  bool CanPop(int productIndex) const;
  bool CanPush(int productIndex) const;
  bool IsMax() const { return tempProductCount >= maxProductCount; }
  bool IsExpensiveProduct() const { return false; }

  // Bottom first.
  const std::vector<Ref<Product>>& StackProducts() const { return _stackProducts; }
  // With the items that are still flying here.
  int TempProductCount() const { return tempProductCount; }
  // Only those that have landed.
  int CurrentProductCount() const { return currentProductCount; }

  // A hand stack: an arriving item swells, and can be handed on before it lands.
  void SetIsScale(bool value) { isScale = value; }
  bool IsPlayerStacker() const;
  Node* StaffRallyPoint() const;
  RallyPointDir StaffRallyPointDirection() const;

  void SortStacks();
  // Shows the "full" marker exactly while the stack is full.
  void SetMaxCount();
  void SetProductHeight(int productIndex);
  void ChangeStackerSortGroup(bool isFront);
  int ProductParentsCount() const { return static_cast<int>(productParents.size()); }
  Node& GetStackParentTransform(int order) const;
  Vec3 GetStackLocalPosition(int order) const;
  bool GetIsOverMaxStack(int order) const;
  static float GetScaleDuration();
  static float GetMoveDuration(const Product* product);

  int CurrentProductIndex = 0;
  int maxProductCount = 0;
  float productHeight = 0.2f;
  // Seconds since the last item was pulled in, and since the last was given away.
  float currentPushCooltime = 0;
  float currentPopCooltime = 0;

  // The player's cat stands at this stack.
  bool hasPlayer = false;
  // Set on the player's own hands, which make sounds.
  Ref<Player> currentPlayer;
  // The stocker that has reserved this stack as its source.
  Ref<Staff> currentStaff;

  // With the kind that landed, and with the kind that was asked for.
  Event<int> pushCB;
  Event<int> popCB;

 private:
  Result Pull(ProductStacker* source, bool isTween);
  void Land(Product& product);
  void PlaceFrom(int first);
  // Whenever an item joins StackProducts or leaves it.
  void OnContentsChange() const;
  int IndexOfTop(int productIndex) const;

  std::vector<Ref<Node>> productParents;
  Ref<Node> maxStackObject;
  Ref<Node> staffRallyPoint;
  Ref<SortingGroup> itemStackSortingGroup;
  Ref<Animator> parentAnimator;

  std::vector<Ref<Product>> _stackProducts;
  int tempProductCount = 0;
  int currentProductCount = 0;
  float maxCooltime = 0;
  bool isScale = false;
  bool _isCounter = false;
  bool _isInit = false;
};

}  // namespace qb
