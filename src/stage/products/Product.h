#pragma once

#include "engine/base/BigInt.h"
#include "engine/scene/Component.h"

namespace qb {

class SortingGroup;
class SpriteRenderer;

// Anything that is carried and stacked: food, a drink, a box or a money bill. Products come from a
// pool and go back to it.
class Product : public Component {
 public:
  // A product of that kind, or a bill of that value, from the pool and at its parent's origin.
  static Product& Spawn(int kind, Node& parent);
  static Product& SpawnBill(const BigInt& value, Node& parent);

  void ReadFields(Fields& fields) override;
  void Awake() override { Init(); }
  virtual void Init();

  void SetProducts(int index);
  void SetProductMoney();
  void SetDonutsBox();
  void Kill();

  SpriteRenderer* Graphic() const;
  void EnableGraphic(bool isShown);
  void UpdateSortingLayer();

  int productIndex = 0;
  // What a bill is worth; 0 for anything else.
  BigInt price;
  // It lies above the height to which its stack is drawn.
  bool isMaxStack = false;

 private:
  void Become(int kind);
  void ShowSprite(std::string_view spriteName);

  Ref<SpriteRenderer> graphic;
  Ref<SortingGroup> sortingGroup;
};

// A product that is good for nothing.
class Trash : public Product {};

}  // namespace qb
