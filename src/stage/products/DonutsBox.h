#pragma once

#include <functional>
#include <vector>

#include "engine/base/Enum.h"
#include "stage/products/Product.h"

namespace qb {

class ProductStacker;

// A box: a product with a small stack of its own between the two halves of its picture.
class DonutsBox : public Product {
 public:
  QB_MEMBER_ENUM(E_PosType, Box, Cup);

  // One way to lay out the places inside.
  struct StackerPos {
    void ReadFields(Fields& fields);

    E_PosType PosType = E_PosType::Box;
    std::vector<Ref<Node>> PosList;
  };

  // An empty box from the pool; null when the pool has none.
  static DonutsBox* Spawn(Node& parent);

  void ReadFields(Fields& fields) override;
  // Empties the box and gives it the current shop's picture.
  void Init() override;

  ProductStacker& InputStackers() const;
  // Runs the callback, then answers whether that many products have landed inside.
  bool isFullDonuts(int maxcount, const std::function<void()>& boxingcb) const;
  void SetInputStackerPos();
  // Returns the box and its contents to their pools.
  void KillDonutBox();

 private:
  Ref<ProductStacker> inputStackers;
  std::vector<Ref<SpriteRenderer>> sprites;
  std::vector<Ref<Node>> stackerPositions;
  std::vector<StackerPos> posList;
};

}  // namespace qb
